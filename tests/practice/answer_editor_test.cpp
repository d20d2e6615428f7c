// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/answer_editor.h"

#include <gtest/gtest.h>

#include <string>

#include "device/screen.h"
#include "practice/practice_fixture.h"
#include "text/draw_math.h"
#include "text/font.h"
#include "text/math_text.h"
#include "text/print.h"

namespace practice_test {
namespace {

using AnswerEditor = PracticeTest;

const std::string EXP_2 = std::string(1, EXP_OPEN) + "2" + std::string(1, EXP_CLOSE);

TEST_F(AnswerEditor, KeysEditTheBlanksOnly) {
    const struct {
        const char* what;
        std::string line;
        const char* keys;
        int result;
        std::string after;
    } cases[] = {
        {"typing fills the blanks in turn", "abc", "xyz<Enter>", LINE_CHECK, "xyz"},
        {"fixed characters are passed over", fixed("2") + "a" + fixed("=") + "b", "xy<Enter>",
         LINE_CHECK, fixed("2") + "x" + fixed("=") + "y"},
        {"typing at the last slot replaces it", "ab", "cde<Enter>", LINE_CHECK, "ce"},
        {"right at the last slot stays", "ab", "<Right><Right><Right>z<Enter>", LINE_CHECK, "az"},
        {"backspace at the first slot does nothing", "ab", "<Bksp>z<Enter>", LINE_CHECK, "zb"},
        {"left moves back without erasing", "abc", "xy<Left>z<Enter>", LINE_CHECK, "xzc"},
        {"Del, Tab, = and ( are ignored", "ab", "<Del><Tab>=(z<Enter>", LINE_CHECK, "zb"},
        // Their scan codes alone would be G, O, I, Q, R, ';', '<' ... 'D', '-' and '/'.
        {"keys without a character type nothing", "ab",
         "<Home><End><PgUp><PgDn><Ins><F1><F2><F5><F10><A-x><A-v>z<Enter>", LINE_CHECK, "zb"},
        {"a capital is stored as typed", "xb", "X<Enter>", LINE_CHECK, "Xb"},
        {"operators and blanks are typed", "ab", "- <Enter>", LINE_CHECK, "- "},
        // An empty sign blank (the runner's placeholder of an operator) before a
        // number: a digit or letter typed on it starts the number, the sign stays empty.
        {"a number typed at an empty sign", fixed("x=") + "%oo", "12<Enter>", LINE_CHECK,
         fixed("x=") + "%12"},
        {"a sign typed at an empty sign", fixed("x=") + "%oo", "-12<Enter>", LINE_CHECK,
         fixed("x=") + "-12"},
        {"a sign in brackets", fixed("(") + "%o" + fixed(")"), "x<Enter>", LINE_CHECK,
         fixed("(") + "%x" + fixed(")")},
        {"an operator between terms is typed over", "o%o", "x5y<Enter>", LINE_CHECK, "x5y"},
        {"up", "ab", "<Up>", LINE_PREVIOUS, "ab"},
        {"Ctrl-A", "ab", "<C-a>", LINE_PREVIOUS, "ab"},
        {"down", "ab", "<Down>", LINE_NEXT, "ab"},
        {"Ctrl-P", "ab", "<C-p>", LINE_HINT, "ab"},
        {"Esc keeps what was typed", "ab", "q<Esc>", LINE_LEAVE, "qb"},
        // Nothing to edit: no key may be read, and the script has none.
        {"no slot", fixed("x=1"), "", LINE_NEXT, fixed("x=1")},
    };
    for (const auto& c : cases) {
        start(c.keys, 1);
        char line[32];
        std::snprintf(line, sizeof line, "%s", c.line.c_str());
        int result = -99;
        const std::string blanks = c.line;
        EXPECT_TRUE(runs_to_end([&] { result = edit_answer_line(72, 10, line, blanks.c_str()); }))
            << c.what;
        EXPECT_EQ(result, c.result) << c.what;
        EXPECT_EQ(std::string(line), c.after) << c.what;
    }
}

TEST_F(AnswerEditor, ComingBackStartsAtTheFirstSlotAndKeepsTheTyping) {
    start("ab<Down>c<Enter>", 1);
    char line[] = "xyz";
    EXPECT_EQ(edit_answer_line(72, 10, line, "xyz"), LINE_NEXT);
    EXPECT_EQ(edit_answer_line(72, 10, line, "xyz"), LINE_CHECK);
    EXPECT_STREQ(line, "cbz");
}

// A second try starts on what the first left: a number typed from the start
// is the whole number, so a sign typed before is emptied and shown empty again.
TEST_F(AnswerEditor, ASecondTryAtASignBlank) {
    const std::string blanks = fixed("x=") + "%oo";
    const struct {
        const char* what;
        std::string before;
        const char* keys;
        std::string after;
    } cases[] = {
        {"a number typed over -12", fixed("x=") + "-12", "3<Enter>", fixed("x=") + "%32"},
        {"a sign typed again stays", fixed("x=") + "-12", "+3<Enter>", fixed("x=") + "+32"},
        {"moving on keeps the sign", fixed("x=") + "-12", "<Right>7<Enter>", fixed("x=") + "-72"},
    };
    for (const auto& c : cases) {
        start(c.keys, 1);
        set_text_cursor(72, 10);
        draw_math_large(c.before.c_str());
        char line[32];
        std::snprintf(line, sizeof line, "%s", c.before.c_str());
        EXPECT_EQ(edit_answer_line(72, 10, line, blanks.c_str()), LINE_CHECK) << c.what;
        EXPECT_EQ(std::string(line), c.after) << c.what;
    }
    // The sign's place (columns 14 and 15, after "x=") shows the empty blank's mark.
    start("3<Enter>", 1);
    set_text_cursor(72, 10);
    draw_math_large(blanks.c_str());
    decltype(get_cell(0, 0)) mark[17][2];
    for (int r = 0; r < 17; ++r)
        for (int k = 0; k < 2; ++k)
            mark[r][k] = get_cell(72 + r, 14 + k);
    fill_pattern(72, 88, 14, 15, 0);
    draw_math_large((fixed("x=-") + "12").c_str());
    char line[32];
    std::snprintf(line, sizeof line, "%s", (fixed("x=") + "-12").c_str());
    EXPECT_EQ(edit_answer_line(72, 10, line, blanks.c_str()), LINE_CHECK);
    for (int r = 0; r < 17; ++r)
        for (int k = 0; k < 2; ++k)
            EXPECT_EQ(get_cell(72 + r, 14 + k), mark[r][k]) << "row " << 72 + r;
}

// The bar stands in the two right pixels of the column before the slot, or in
// the slot's own two left pixels when nothing stands before it; in an exponent
// it is 9 rows high and starts 2 rows up.
TEST_F(AnswerEditor, BarPosition) {
    const struct {
        const char* what;
        std::string line;
        int slot;
        int top, rows, column;
        std::uint8_t pattern;
    } cases[] = {
        {"first character", "ab", 0, 72, 17, 10, 0xC0},
        {"after a wide character", "ab", 1, 72, 17, 11, 0x03},
        {"after a narrow fixed one", fixed("i") + "b", 1, 72, 17, 10, 0x03},
        {"in an exponent", fixed("x") + EXP_2, 2, 70, 9, 11, 0x03},
    };
    for (const auto& c : cases) {
        start("", 1);
        set_text_cursor(72, 10);
        toggle_slot_cursor(c.line.c_str(), c.slot);
        for (int row = 60; row < 100; ++row) {
            for (int column = 0; column < 40; ++column) {
                const bool in_bar = row >= c.top && row < c.top + c.rows && column == c.column;
                ASSERT_EQ(get_cell(row, column), in_bar ? expand_pattern(c.pattern) : 0)
                    << c.what << " row " << row << " column " << column;
            }
        }
        toggle_slot_cursor(c.line.c_str(), c.slot);
        EXPECT_EQ(get_cell(c.top, c.column), 0) << c.what << ": a second toggle removes it";
    }
}

TEST_F(AnswerEditor, BarIsOffWhenTheKeyIsRead) {
    start("<wait:2000>a", 1);
    char line[] = "ab";
    set_text_cursor(72, 10);
    EXPECT_EQ(wait_key_in_slot(line, 0), 'a');
    EXPECT_EQ(get_cell(72, 10), 0);
}

TEST_F(AnswerEditor, TypedCharacterInAnExponentIsSmall) {
    start("3<Enter>", 1);
    std::string text = fixed("x") + EXP_2;
    char line[16];
    std::snprintf(line, sizeof line, "%s", text.c_str());
    EXPECT_EQ(edit_answer_line(72, 10, line, text.c_str()), LINE_CHECK);
    // x takes columns 10 and 11; the exponent starts at 12, 2 rows up.
    EXPECT_TRUE(text_at(70, 12, "3"));
}

}  // namespace
}  // namespace practice_test
