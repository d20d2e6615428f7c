// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/hardware/host_keys.h"

#include <string_view>

namespace pc {
namespace {

// The positions of the keys that the lesson tells apart by scan code or that
// have no text of their own; the printable ones are typed by their text.
constexpr HostKeyPosition POSITIONS[] = {
    {4, "KeyA", "a", false},
    {5, "KeyB", "b", false},
    {6, "KeyC", "c", false},
    {7, "KeyD", "d", false},
    {8, "KeyE", "e", false},
    {9, "KeyF", "f", false},
    {10, "KeyG", "g", false},
    {11, "KeyH", "h", false},
    {12, "KeyI", "i", false},
    {13, "KeyJ", "j", false},
    {14, "KeyK", "k", false},
    {15, "KeyL", "l", false},
    {16, "KeyM", "m", false},
    {17, "KeyN", "n", false},
    {18, "KeyO", "o", false},
    {19, "KeyP", "p", false},
    {20, "KeyQ", "q", false},
    {21, "KeyR", "r", false},
    {22, "KeyS", "s", false},
    {23, "KeyT", "t", false},
    {24, "KeyU", "u", false},
    {25, "KeyV", "v", false},
    {26, "KeyW", "w", false},
    {27, "KeyX", "x", false},
    {28, "KeyY", "y", false},
    {29, "KeyZ", "z", false},
    {30, "Digit1", "1", false},
    {31, "Digit2", "2", false},
    {32, "Digit3", "3", false},
    {33, "Digit4", "4", false},
    {34, "Digit5", "5", false},
    {35, "Digit6", "6", false},
    {36, "Digit7", "7", false},
    {37, "Digit8", "8", false},
    {38, "Digit9", "9", false},
    {39, "Digit0", "0", false},
    {40, "Enter", "Enter", false},
    {41, "Escape", "Esc", false},
    {42, "Backspace", "Bksp", false},
    {43, "Tab", "Tab", false},
    {44, "Space", " ", false},
    {58, "F1", "F1", false},
    {59, "F2", "F2", false},
    {60, "F3", "F3", false},
    {61, "F4", "F4", false},
    {62, "F5", "F5", false},
    {63, "F6", "F6", false},
    {64, "F7", "F7", false},
    {65, "F8", "F8", false},
    {66, "F9", "F9", false},
    {67, "F10", "F10", false},
    {73, "Insert", "Ins", false},
    {74, "Home", "Home", false},
    {75, "PageUp", "PgUp", false},
    {76, "Delete", "Del", false},
    {77, "End", "End", false},
    {78, "PageDown", "PgDn", false},
    {79, "ArrowRight", "Right", false},
    {80, "ArrowLeft", "Left", false},
    {81, "ArrowDown", "Down", false},
    {82, "ArrowUp", "Up", false},
    {88, "NumpadEnter", "Enter", false},
    // The keypad's digits as the cursor keys they double as.
    {89, "Numpad1", "End", true},
    {90, "Numpad2", "Down", true},
    {91, "Numpad3", "PgDn", true},
    {92, "Numpad4", "Left", true},
    {94, "Numpad6", "Right", true},
    {95, "Numpad7", "Home", true},
    {96, "Numpad8", "Up", true},
    {97, "Numpad9", "PgUp", true},
    {98, "Numpad0", "Ins", true},
    {99, "NumpadDecimal", "Del", true},
};

// The scan code of a PC key named as in the table.
int pc_scan(std::string_view pc_key) {
    // Script names and letters resolve here, whatever their case: "Enter" gives 28, and "a" gives
    // 30 through the letter search inside key_by_name.
    if (const KeyPairs* key = key_by_name(pc_key))
        return key->normal.scan;
    // Digits and the space have no name in the key table and are not letters, so they are found by
    // the character they type: "1" gives 2 and " " gives 57.
    if (pc_key.size() == 1)
        if (auto stroke = key_for_char(pc_key[0]))
            return stroke->scan;
    // Scan code 0 is free to mean no key, because slot 0 of the key table is never filled.
    return 0;
}

}  // namespace

// The span looks into a constant array of static storage, so callers may keep it for as long as
// the program runs.
std::span<const HostKeyPosition> host_key_positions() {
    return POSITIONS;
}

// The keypad flag is tested before the name is looked up. Usage 89 gives 79, the scan code of End,
// without Num Lock and 0 with it. NumpadEnter is not flagged, so it gives 28 in both states, as
// the main Enter does.
int host_scan(int usage, bool num_lock) {
    // Usages are compared as int, so a negative number, one above 255 or one with no row, such as
    // 93, matches nothing and ends in 0.
    for (const HostKeyPosition& position : POSITIONS)
        if (position.usage == usage)
            return position.keypad && num_lock ? 0 : pc_scan(position.pc_key);
    return 0;
}

Modifier held_modifier(bool shift, bool ctrl, bool alt) {
    // A key has one pair for each single modifier and none for combinations, so the choice has to
    // be made here: Ctrl with Shift counts as Ctrl, and adding Alt turns it into Alt.
    return alt ? Modifier::alt : ctrl ? Modifier::ctrl : shift ? Modifier::shift : Modifier::none;
}

}  // namespace pc
