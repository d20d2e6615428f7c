// SPDX-License-Identifier: GPL-3.0-or-later
// The host computer's keys by position, as the PC's: USB HID usage ids (the
// numbers of SDL's scancodes), with the DOM's name for each place, to the PC
// key found there. The window and the page both read their keys through it.
#pragma once

#include <cstdint>
#include <span>

#include "platform/hardware/key_table.h"

namespace pc {

struct HostKeyPosition {
    std::uint8_t usage;  // USB HID usage id, as SDL_Scancode numbers it
    const char* code;    // the DOM's KeyboardEvent.code of the same place
    const char* pc_key;  // the PC key there: a key script's name, or the character it types
    bool keypad;         // a keypad key that is a cursor key only without Num Lock
};

// Every position the PC has a key at.
std::span<const HostKeyPosition> host_key_positions();

// The PC scan code of the key at a host position; 0 when the PC has none.
// Without Num Lock the keypad is the PC's cursor pad; with it, its digits
// arrive as text and the position gives nothing.
int host_scan(int usage, bool num_lock);

// The one modifier that counts when several are held: Alt, then Ctrl, then Shift.
Modifier held_modifier(bool shift, bool ctrl, bool alt);

}  // namespace pc
