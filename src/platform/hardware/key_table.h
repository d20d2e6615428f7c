// SPDX-License-Identifier: GPL-3.0-or-later
// The PC keyboard as the BIOS reported it: for every key, the (character code,
// scan code) pair it gives alone, with Shift, with Ctrl and with Alt. Key
// scripts and the window backend both type through this one table, so a key
// reaches the lesson the same way whichever backend runs.
#pragma once

#include <optional>
#include <string_view>

#include "platform/hardware/pc_types.h"

namespace pc {

struct KeyPairs {
    const char* name;                    // as written in key scripts, e.g. "Enter", "F1", "Q"
    KeyStroke normal, shift, ctrl, alt;  // {0, 0}: the combination types nothing
};

enum class Modifier { none, shift, ctrl, alt };

// The key with this scan code, or nullptr.
const KeyPairs* key_by_scan(int scan);

// The key of a script name (case does not matter), or nullptr.
const KeyPairs* key_by_name(std::string_view name);

// What the key gives with the modifier; {0, 0} when nothing.
KeyStroke key_stroke(const KeyPairs& key, Modifier modifier);

// The keystroke that types a printable character (32..126), if a key does.
std::optional<KeyStroke> key_for_char(char c);

// A key pressed on the host computer (the window's or the page's keyboard):
// its PC scan code (0 when it has none), the modifier held, and the printable
// character it typed (0 when none, or when that comes apart as text input).
// Plain and shifted characters go by their text, in the user's layout; other
// keys, and any with Ctrl or Alt, by their position. Nothing when the PC has
// no such keystroke.
std::optional<KeyStroke> host_key(int scan, Modifier modifier, char text);

}  // namespace pc
