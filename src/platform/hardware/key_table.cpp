// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/hardware/key_table.h"

#include <array>
#include <cctype>

namespace pc {
namespace {

// A scan code of 0 is what marks an empty pair; the character code cannot, since cursor and
// function keys have code 0 too.
constexpr KeyStroke NONE{0, 0};

// A key that types a character, with its shifted twin; Ctrl gives the control
// code where the BIOS had one, Alt the bare scan code.
constexpr KeyPairs typing(const char* name, std::uint8_t scan, char normal, char shifted,
                          std::uint8_t ctrl_code, bool has_ctrl) {
    // Shift and Alt keep the key's own scan code. Without has_ctrl the Ctrl pair is empty, and
    // host_key then reports no keystroke for it.
    return {name,
            {static_cast<std::uint8_t>(normal), scan},
            {static_cast<std::uint8_t>(shifted), scan},
            has_ctrl ? KeyStroke{ctrl_code, scan} : NONE,
            {0, scan}};
}

// A letter key: Ctrl gives 1..26, Alt the scan code alone.
constexpr KeyPairs letter(char lower, std::uint8_t scan) {
    // For 'q' the offset from 'a' is 16, which gives 'Q' (81) with Shift and code 17 with Ctrl.
    // The name stays null, and key_by_name finds the key by its lower-case code instead.
    return {nullptr,
            {static_cast<std::uint8_t>(lower), scan},
            {static_cast<std::uint8_t>(lower - 'a' + 'A'), scan},
            {static_cast<std::uint8_t>(lower - 'a' + 1), scan},
            {0, scan}};
}

// Keys without a character: the code is 0 and the scan code tells them apart;
// Shift, Ctrl and Alt give the scan codes of the enhanced keyboard's BIOS.
constexpr KeyPairs scan_only(const char* name, std::uint8_t scan, std::uint8_t shift,
                             std::uint8_t ctrl, std::uint8_t alt) {
    // The modified scan codes are only values handed on, not slots of the table: Ctrl with Home
    // gives 119, but the key itself is stored under 71.
    return {name, {0, scan}, {0, shift}, {0, ctrl}, {0, alt}};
}

// n runs from 1 to 10; for F10 the four scan codes are 68, 93, 103 and 113.
constexpr KeyPairs function_key(const char* name, std::uint8_t n) {
    // F1..F10 are scan 59..68; Shift 84.., Ctrl 94.., Alt 104..
    return scan_only(name, static_cast<std::uint8_t>(58 + n), static_cast<std::uint8_t>(83 + n),
                     static_cast<std::uint8_t>(93 + n), static_cast<std::uint8_t>(103 + n));
}

// The index is the scan code of the key without a modifier. Slots that are never put stay all
// zero, which present() reads as no key.
struct Table {
    std::array<KeyPairs, 96> by_scan{};
    constexpr void put(std::uint8_t scan, KeyPairs key) { by_scan[scan] = key; }
};

// The order of the puts does not matter, as each key has a slot of its own, but a key's slot and
// its normal scan code must agree for key_by_scan to be right.
constexpr Table make_table() {
    Table t;
    t.put(1, {"Esc", {27, 1}, {27, 1}, {27, 1}, {0, 1}});
    const char digits[] = "1234567890-=";
    const char shifted[] = "!@#$%^&*()_+";
    // Scan codes 2..13 follow the order of the two strings, so both must keep their twelve
    // characters aligned: '1' and '!' are scan 2, '=' and '+' scan 13.
    for (int i = 0; i < 12; ++i) {
        auto scan = static_cast<std::uint8_t>(2 + i);
        KeyPairs key = typing(nullptr, scan, digits[i], shifted[i], 0, false);
        // Alt replaces the pair that typing() made: the row gives 120 for '1' up to 131 for '='.
        key.alt = {0, static_cast<std::uint8_t>(120 + i)};
        // Only 2, 6 and '-' give something with Ctrl; the rest of the row keeps the empty pair.
        // Ctrl with 2 has character code 0, so its scan code 3 is what keeps it from counting as
        // empty.
        if (digits[i] == '2')
            key.ctrl = {0, 3};
        if (digits[i] == '6')
            key.ctrl = {30, 7};
        if (digits[i] == '-')
            key.ctrl = {31, 12};
        t.put(scan, key);
    }
    t.put(14, {"Bksp", {8, 14}, {8, 14}, {127, 14}, {0, 14}});
    // Tab and Shift with Tab share scan code 15 and differ only in the character code, 9 against
    // 0.
    t.put(15, {"Tab", {9, 15}, {0, 15}, {0, 148}, {0, 165}});
    const char* rows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
    const std::uint8_t first_scan[] = {16, 30, 44};
    // Each row has consecutive scan codes from its first one: q..p are 16..25, a..l 30..38 and
    // z..m 44..50. The inner loop ends at the string's terminating zero.
    for (int r = 0; r < 3; ++r)
        for (int i = 0; rows[r][i] != 0; ++i)
            t.put(static_cast<std::uint8_t>(first_scan[r] + i),
                  letter(rows[r][i], static_cast<std::uint8_t>(first_scan[r] + i)));
    t.put(26, typing(nullptr, 26, '[', '{', 27, true));
    t.put(27, typing(nullptr, 27, ']', '}', 29, true));
    t.put(28, {"Enter", {13, 28}, {13, 28}, {10, 28}, {0, 28}});
    t.put(39, typing(nullptr, 39, ';', ':', 0, false));
    t.put(40, typing(nullptr, 40, '\'', '"', 0, false));
    t.put(41, typing(nullptr, 41, '`', '~', 0, false));
    t.put(43, typing(nullptr, 43, '\\', '|', 28, true));
    t.put(51, typing(nullptr, 51, ',', '<', 0, false));
    t.put(52, typing(nullptr, 52, '.', '>', 0, false));
    t.put(53, typing(nullptr, 53, '/', '?', 0, false));
    // The space keeps its character with every modifier, Alt included, unlike the keys made by
    // typing().
    t.put(57, {nullptr, {' ', 57}, {' ', 57}, {' ', 57}, {' ', 57}});
    const char* f_names[] = {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10"};
    for (std::uint8_t n = 1; n <= 10; ++n)
        t.put(static_cast<std::uint8_t>(58 + n), function_key(f_names[n - 1], n));
    t.put(71, scan_only("Home", 71, 71, 119, 151));
    t.put(72, scan_only("Up", 72, 72, 141, 152));
    t.put(73, scan_only("PgUp", 73, 73, 132, 153));
    t.put(75, scan_only("Left", 75, 75, 115, 155));
    t.put(77, scan_only("Right", 77, 77, 116, 157));
    t.put(79, scan_only("End", 79, 79, 117, 159));
    t.put(80, scan_only("Down", 80, 80, 145, 160));
    t.put(81, scan_only("PgDn", 81, 81, 118, 161));
    t.put(82, scan_only("Ins", 82, 82, 146, 162));
    t.put(83, scan_only("Del", 83, 83, 147, 163));
    return t;
}

// Being constexpr, the table is complete before any code runs, and the pointers that the lookups
// return into it stay valid.
constexpr Table TABLE = make_table();

bool present(const KeyPairs& key) {
    return key.normal.scan != 0;
}

// The casts to unsigned char matter: tolower is undefined for a negative char other than EOF.
bool same_name(std::string_view a, const char* b) {
    std::string_view other(b);
    if (a.size() != other.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(other[i])))
            return false;
    return true;
}

}  // namespace

const KeyPairs* key_by_scan(int scan) {
    // The range is checked on the signed value, before the cast to size_t would turn a negative
    // scan code into a huge index.
    if (scan < 0 || scan >= static_cast<int>(TABLE.by_scan.size()))
        return nullptr;
    const KeyPairs& key = TABLE.by_scan[static_cast<std::size_t>(scan)];
    return present(key) ? &key : nullptr;
}

const KeyPairs* key_by_name(std::string_view name) {
    // The null test has to come before same_name, which builds a string_view from the pointer.
    for (const KeyPairs& key : TABLE.by_scan)
        if (present(key) && key.name != nullptr && same_name(name, key.name))
            return &key;
    // A letter key is named by its letter.
    if (name.size() == 1 && std::isalpha(static_cast<unsigned char>(name[0]))) {
        auto c = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
        // Letter keys hold the lower-case character as their normal code, so "Q" and "q" both lead
        // to scan 16.
        for (const KeyPairs& key : TABLE.by_scan)
            if (present(key) && key.normal.code == static_cast<std::uint8_t>(c))
                return &key;
    }
    return nullptr;
}

KeyStroke key_stroke(const KeyPairs& key, Modifier modifier) {
    switch (modifier) {
        case Modifier::none:
            return key.normal;
        case Modifier::shift:
            return key.shift;
        case Modifier::ctrl:
            return key.ctrl;
        case Modifier::alt:
            return key.alt;
    }
    return NONE;
}

// The cast makes a negative char a code above 126, which the range test then refuses.
std::optional<KeyStroke> key_for_char(char c) {
    auto code = static_cast<std::uint8_t>(c);
    if (code < 32 || code > 126)
        return std::nullopt;
    // Plain characters are searched in full before shifted ones. 'a' is found here as {97, 30};
    // 'A' is found only in the second pass, as {65, 30}.
    for (const KeyPairs& key : TABLE.by_scan)
        if (present(key) && key.normal.code == code)
            return key.normal;
    for (const KeyPairs& key : TABLE.by_scan)
        if (present(key) && key.shift.code == code)
            return key.shift;
    return std::nullopt;
}

std::optional<KeyStroke> host_key(int scan, Modifier modifier, char text) {
    bool plain = modifier == Modifier::none || modifier == Modifier::shift;
    // The text decides alone and scan is not consulted: '!' gives {33, 2} wherever the user's
    // layout has it. A text that no key types gives nothing, without falling back to the position.
    if (text != 0 && plain)
        return key_for_char(text);
    const KeyPairs* key = key_by_scan(scan);
    if (key == nullptr)
        return std::nullopt;
    // A key that types a character does so by its text alone.
    if (plain && key->normal.code >= 32 && key->normal.code < 127)
        return std::nullopt;
    KeyStroke stroke = key_stroke(*key, modifier);
    // This is where combinations without a keystroke end, such as Ctrl with 1.
    if (stroke.scan == 0)
        return std::nullopt;
    return stroke;
}

}  // namespace pc
