// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/hardware/key_table.h"
#include "platform/harness/key_script.h"

namespace {

using pc::KeyStroke;
using pc::ScriptItem;

// Holds the key tables and the script language of --keys to exact results. A key is found by name,
// scan code or character, and key_stroke or host_key then gives the code and scan code that a
// program reads; the code is 0 where the key has no character, as for F1 or Alt-Q.
// parse_key_script turns a script into a list of ScriptItems, or fails with a message that names
// the fault. describe writes such a list as one short string, so that a test can compare it whole.
TEST(KeyTable, KeysGiveTheBiosPairs) {
    // Ctrl with a letter gives the letter's place in the alphabet: k is the 11th, so code 11,
    // while the scan code stays 37. Alt gives code 0, and only the scan code tells the letter.
    struct Case {
        const char* key;
        pc::Modifier modifier;
        int code, scan;
    } cases[] = {
        {"Enter", pc::Modifier::none, 13, 28}, {"Esc", pc::Modifier::none, 27, 1},
        {"Bksp", pc::Modifier::none, 8, 14},   {"Tab", pc::Modifier::none, 9, 15},
        {"F1", pc::Modifier::none, 0, 59},     {"F10", pc::Modifier::none, 0, 68},
        {"Home", pc::Modifier::none, 0, 71},   {"End", pc::Modifier::none, 0, 79},
        {"PgUp", pc::Modifier::none, 0, 73},   {"PgDn", pc::Modifier::none, 0, 81},
        {"Ins", pc::Modifier::none, 0, 82},    {"Del", pc::Modifier::none, 0, 83},
        {"Up", pc::Modifier::none, 0, 72},     {"Down", pc::Modifier::none, 0, 80},
        {"Left", pc::Modifier::none, 0, 75},   {"Right", pc::Modifier::none, 0, 77},
        {"q", pc::Modifier::alt, 0, 16},       {"k", pc::Modifier::ctrl, 11, 37},
        {"p", pc::Modifier::ctrl, 16, 25},     {"a", pc::Modifier::shift, 'A', 30},
        {"z", pc::Modifier::ctrl, 26, 44},
    };
    for (const Case& c : cases) {
        const pc::KeyPairs* key = pc::key_by_name(c.key);
        ASSERT_NE(key, nullptr) << c.key;
        KeyStroke stroke = pc::key_stroke(*key, c.modifier);
        EXPECT_EQ(stroke.code, c.code) << c.key;
        EXPECT_EQ(stroke.scan, c.scan) << c.key;
        // Compared by address: the plain scan code must lead back to the very same row, so none of
        // these keys may share its scan code with an earlier one.
        EXPECT_EQ(pc::key_by_scan(key->normal.scan), key) << c.key;
    }
}

TEST(KeyTable, EveryPrintableCharacterHasAKey) {
    for (int c = 32; c <= 126; ++c) {
        auto stroke = pc::key_for_char(static_cast<char>(c));
        ASSERT_TRUE(stroke) << c;
        EXPECT_EQ(stroke->code, c);
        EXPECT_NE(stroke->scan, 0) << c;
    }
    // Tab is a key by name but not by character. The value 200 is negative where char is signed,
    // so the lookup has to refuse values below the printable range as well as above it.
    EXPECT_FALSE(pc::key_for_char('\t'));
    EXPECT_FALSE(pc::key_for_char(static_cast<char>(200)));
    // No scan code, one past the table and a negative one give nullptr instead of a row.
    EXPECT_EQ(pc::key_by_scan(0), nullptr);
    EXPECT_EQ(pc::key_by_scan(1000), nullptr);
    EXPECT_EQ(pc::key_by_scan(-1), nullptr);
}

// Each item ends in a space, and a key is written as code/scan, so "Ab" becomes "k65/30 k98/48 "
// and an empty list the empty string.
std::string describe(const std::vector<ScriptItem>& items) {
    std::string out;
    for (const ScriptItem& item : items) {
        switch (item.kind) {
            case ScriptItem::Kind::key:
                out += "k" + std::to_string(item.key.code) + "/" + std::to_string(item.key.scan);
                break;
            case ScriptItem::Kind::wait:
                out += "w" + std::to_string(item.wait_ms);
                break;
            case ScriptItem::Kind::shot:
                out += "s:" + item.shot;
                break;
            case ScriptItem::Kind::tap:
                out += "t" + std::to_string(item.tap_x) + "," + std::to_string(item.tap_y);
                break;
        }
        out += " ";
    }
    return out;
}

TEST(KeyScript, GoodScripts) {
    // Key names match in any case. Line ends in a script type nothing, so Enter has to be written
    // as <Enter>; a '<' is typed with <lt>, while a '>' outside a tag stands for itself. A wait of
    // 0 is allowed, and the taps are the two far corners of the 320 by 200 screen.
    struct Case {
        const char* script;
        const char* items;
    } cases[] = {
        {"", ""},
        {"Ab 1", "k65/30 k98/48 k32/57 k49/2 "},
        {"<Enter><Esc><F1><A-q><C-k><lt>", "k13/28 k27/1 k0/59 k0/16 k11/37 k60/51 "},
        {"<enter><PGDN>", "k13/28 k0/81 "},
        {"a<wait:250><shot:menu-1>\nb\r\n", "k97/30 w250 s:menu-1 k98/48 "},
        {"<wait:0>>", "w0 k62/52 "},
        {"<tap:0,0><tap:319,199>", "t0,0 t319,199 "},
    };
    for (const Case& c : cases) {
        std::vector<ScriptItem> items;
        std::string error;
        EXPECT_TRUE(pc::parse_key_script(c.script, items, error)) << c.script << ": " << error;
        EXPECT_EQ(describe(items), c.items) << c.script;
    }
}

TEST(KeyScript, BadScriptsNameTheFault) {
    // The fault is only a part of the message. Offsets count from 0, so the tag in "ab<Enter"
    // starts at 2. In "<a<Enter>" a second '<' comes before any '>', so the first tag is the one
    // left open. Bytes are reported without sign: 0xC3 is 195.
    struct Case {
        const char* script;
        const char* fault;
    } cases[] = {
        {"ab<Enter", "offset 2 has no '>'"},
        {"<Foo>", "<Foo> at offset 0: no such key"},
        {"<x>", "no such key"},
        {"<wait:>", "wait must be"},
        {"<wait:-5>", "wait must be"},
        {"<wait:99999999999>", "wait must be"},
        {"<shot:../x>", "screenshot name"},
        {"<shot:>", "screenshot name"},
        {"<C-1>", "Ctrl and Alt go with a letter"},
        {"<tap:320,5>", "a tap is at X,Y"},
        {"<tap:5>", "a tap is at X,Y"},
        {"<tap:1,-1>", "a tap is at X,Y"},
        {"a\tb", "byte 9 at offset 1"},
        {"\xc3\xa9", "byte 195 at offset 0"},
        {"<a<Enter>", "offset 0 has no '>'"},
    };
    for (const Case& c : cases) {
        std::vector<ScriptItem> items;
        std::string error;
        EXPECT_FALSE(pc::parse_key_script(c.script, items, error)) << c.script;
        EXPECT_NE(error.find(c.fault), std::string::npos) << c.script << " gave: " << error;
    }
}

// Keys from the window or the page: text when it is plain, the position
// otherwise; nothing for what the PC keyboard could not type.
TEST(KeyTable, HostKeysTypeByTextOrByPosition) {
    using pc::Modifier;
    // With Ctrl or Alt the position decides and the text is ignored. Otherwise the text decides if
    // there is any, and the position serves keys that have none, such as Enter or Up. A letter or
    // space without its text gives nothing, because the text comes apart and the key would be
    // typed twice.
    struct Case {
        int scan;
        Modifier modifier;
        char text;
        int code, want_scan;  // want_scan 0: nothing typed
        const char* what;
    } cases[] = {
        {30, Modifier::none, 'a', 'a', 30, "a letter by its text"},
        {16, Modifier::none, 'a', 'a', 30, "text wins over position (another layout)"},
        {30, Modifier::shift, 'A', 'A', 30, "shifted text"},
        {0, Modifier::none, '+', '+', 13, "text with no position"},
        {30, Modifier::none, 0, 0, 0, "a letter without its text: the text comes apart"},
        {57, Modifier::none, 0, 0, 0, "space without its text"},
        {30, Modifier::ctrl, 0, 1, 30, "Ctrl-A by position"},
        {30, Modifier::ctrl, 'a', 1, 30, "Ctrl-A although the host gave text too"},
        {16, Modifier::alt, 0, 0, 16, "Alt-Q"},
        {28, Modifier::none, 0, 13, 28, "Enter"},
        {1, Modifier::none, 0, 27, 1, "Esc"},
        {72, Modifier::none, 0, 0, 72, "Up"},
        {59, Modifier::shift, 0, 0, 84, "Shift-F1"},
        {2, Modifier::ctrl, 0, 0, 0, "Ctrl-1 types nothing"},
        {0, Modifier::none, 0, 0, 0, "no key at all"},
        {200, Modifier::none, 0, 0, 0, "a scan code past the table"},
        {-1, Modifier::alt, 0, 0, 0, "a negative scan code"},
        {0, Modifier::none, 127, 0, 0, "a character no key types"},
    };
    for (const Case& c : cases) {
        auto key = pc::host_key(c.scan, c.modifier, c.text);
        // An empty result is the right one here, and there is no key whose code could be compared.
        if (c.want_scan == 0) {
            EXPECT_FALSE(key.has_value()) << c.what;
            continue;
        }
        ASSERT_TRUE(key.has_value()) << c.what;
        EXPECT_EQ(key->code, c.code) << c.what;
        EXPECT_EQ(key->scan, c.want_scan) << c.what;
    }
}

}  // namespace
