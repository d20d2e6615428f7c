// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/hardware/host_keys.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Host positions (USB HID usage ids, as SDL numbers its scancodes) to the PC
// scan codes the lesson sees.
TEST(HostKeys, PositionsGiveThePcScanCodes) {
    // Several positions may share a scan code: Up (82) and keypad 8 (96) both give 72. Num Lock
    // turns keypad 8 into a digit, which has no scan code here and gives 0, but leaves the
    // keypad's Enter at 28.
    struct Case {
        int usage;
        bool num_lock;
        int scan;  // 0: the PC has no key there
        const char* what;
    } cases[] = {
        {4, false, 30, "A"},
        {20, false, 16, "Q"},
        {29, false, 44, "Z"},
        {30, false, 2, "1"},
        {39, false, 11, "0"},
        {40, false, 28, "Enter"},
        {88, false, 28, "the keypad's Enter"},
        {88, true, 28, "the keypad's Enter with Num Lock"},
        {41, false, 1, "Esc"},
        {42, false, 14, "Backspace"},
        {43, false, 15, "Tab"},
        {44, false, 57, "Space"},
        {58, false, 59, "F1"},
        {67, false, 68, "F10"},
        {68, false, 0, "F11: the PC had none"},
        {73, false, 82, "Insert"},
        {76, false, 83, "Delete"},
        {82, false, 72, "Up"},
        {79, false, 77, "Right"},
        {96, false, 72, "keypad 8 is Up without Num Lock"},
        {96, true, 0, "keypad 8 is a digit with Num Lock"},
        {89, false, 79, "keypad 1 is End"},
        {98, false, 82, "keypad 0 is Ins"},
        {99, false, 83, "keypad . is Del"},
        {93, false, 0, "keypad 5 is nothing"},
        {0, false, 0, "no position"},
        {-1, false, 0, "a negative position"},
        {100000, false, 0, "a position past every table"},
    };
    // The last rows lie outside the tables on both sides, and must give 0 like a position without
    // a PC key.
    for (const Case& c : cases)
        EXPECT_EQ(pc::host_scan(c.usage, c.num_lock), c.scan) << c.what;
}

// Every row names a PC key that exists, and no position or DOM name stands twice.
TEST(HostKeys, EveryPositionIsAPcKeyOnce) {
    std::set<int> usages;
    std::set<std::string> codes;
    for (const pc::HostKeyPosition& position : pc::host_key_positions()) {
        // Asked without Num Lock, because with it a keypad digit gives 0 although its row is
        // right.
        EXPECT_NE(pc::host_scan(position.usage, false), 0) << position.code;
        // insert returns false in second when the value is already in the set, which is how a
        // repeated row shows.
        EXPECT_TRUE(usages.insert(position.usage).second) << position.code;
        EXPECT_TRUE(codes.insert(position.code).second) << position.code;
    }
}

TEST(HostKeys, AltThenCtrlThenShiftCounts) {
    using pc::Modifier;
    EXPECT_EQ(pc::held_modifier(false, false, false), Modifier::none);
    EXPECT_EQ(pc::held_modifier(true, false, false), Modifier::shift);
    EXPECT_EQ(pc::held_modifier(true, true, false), Modifier::ctrl);
    // The arguments are shift, ctrl and alt, in that order. A key takes a single modifier, so with
    // several held one wins: alt before ctrl, ctrl before shift.
    EXPECT_EQ(pc::held_modifier(true, true, true), Modifier::alt);
}

}  // namespace
