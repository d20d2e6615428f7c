// SPDX-License-Identifier: GPL-3.0-or-later
// Key codes as the lesson reads them from BIOS keystrokes.
#include "device/keys.h"

#include <gtest/gtest.h>

#include "platform/machine/pc_testing.h"

namespace {

// Feeds scripted keystrokes to a headless machine and checks what read_key and key_waiting make of
// them. read_key gives some different keys the same code, such as Backspace and the left arrow,
// and reports function keys as KEY_EXTENDED plus their scan code. key_waiting only looks, and the
// key stays until read_key takes it.
TEST(ReadKey, CharacterCodesArrowsAndScanCodes) {
    const struct {
        const char* key;
        int code;
    } cases[] = {
        {"<Up>", KEY_UP},
        {"<Down>", KEY_DOWN},
        {"<Right>", KEY_RIGHT},
        {"<Left>", KEY_LEFT},
        {"<Bksp>", KEY_LEFT},
        {"<Del>", KEY_DEL},
        {"<Enter>", KEY_ENTER},
        {"<Esc>", KEY_ESC},
        {"<C-p>", KEY_PROMPT},
        {"<F1>", KEY_EXTENDED + 59},
        {"<F10>", KEY_EXTENDED + 68},
        {"<Home>", KEY_EXTENDED + 71},
        {"<A-q>", KEY_EXTENDED + 16},
        {"<C-k>", KEY_UP},
        {"<C-d>", KEY_DEL},
        {"a", 'a'},
        {"Z", 'Z'},
        {"<lt>", '<'},
    };
    std::string script;
    for (const auto& c : cases) {
        script += c.key;
    }
    // All keys form one script, so they must be read in table order; a key lost or doubled would
    // shift every later result.
    ASSERT_EQ(pc::testing::start({"--keys", script}), -1);
    for (const auto& c : cases) {
        EXPECT_EQ(read_key(), c.code) << c.key;
    }
}

TEST(KeyWaiting, ReportsAKeyWithoutTakingIt) {
    ASSERT_EQ(pc::testing::start({"--keys", "q"}), -1);
    int polls = 0;
    // The key need not be there at the first poll, so the wait is long but bounded, and a lost key
    // fails the test instead of hanging it.
    while (!key_waiting() && polls < 10000) {
        ++polls;
    }
    EXPECT_NE(key_waiting(), 0);
    EXPECT_EQ(read_key(), 'q');
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(key_waiting(), 0);
    }
}

}  // namespace
