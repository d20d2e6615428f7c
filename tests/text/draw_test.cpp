// SPDX-License-Identifier: GPL-3.0-or-later
// Glyphs, blank marks and the two layouts, drawn into the headless frame buffer
// with made-up fonts whose cells are easy to recognise.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <utility>

#include "device/screen_fixture.h"
#include "text/draw_math.h"
#include "text/font.h"
#include "text/glyphs.h"
#include "text/math_text.h"
#include "text/print.h"

namespace {

using Cells = std::set<std::pair<int, int>>;  // (row, column)

// Every glyph solid: a drawn glyph fills its cells with colour 3.
class DrawTest : public ScreenTest {
  protected:
    // The fonts are filled after the base set-up; a test that needs a recognisable shape
    // overwrites single glyph bytes afterwards.
    void SetUp() override {
        ScreenTest::SetUp();
        std::memset(small_font, 0xFF, sizeof small_font);
        std::memset(large_font, 0xFF, sizeof large_font);
    }

    // Scans the whole 200 by 40 screen, so comparing with an expected set also catches anything
    // drawn outside the intended place.
    static Cells lit_cells() {
        Cells lit;
        for (int row = 0; row < 200; ++row) {
            for (int col = 0; col < 40; ++col) {
                if (get_cell(row, col) != 0) {
                    lit.insert({row, col});
                }
            }
        }
        return lit;
    }

    // Bounds are inclusive: rows 38 to 45 are the 8 rows of a small glyph.
    static void add(Cells& cells, int top, int bottom, int left, int right) {
        for (int row = top; row <= bottom; ++row) {
            for (int col = left; col <= right; ++col) {
                cells.insert({row, col});
            }
        }
    }
};

// Marks the characters as fixed, so that the large layout draws them as glyphs and not as blank
// marks.
std::string fixed(std::string s) {
    mark_fixed(s.data());
    return s;
}

TEST_F(DrawTest, LargeGlyphsAreOneOrTwoColumnsAndLittleEndian) {
    // A large glyph takes 32 bytes, two for each of its 16 rows, with the right half first.
    const int x = 32 * large_glyph_index('x');
    large_font[x] = 0x01;      // row 0, right half: pixel 15
    large_font[x + 1] = 0x80;  // row 0, left half: pixel 0
    draw_large_glyph(0, 16, 'x', 20, 4);
    draw_large_glyph(0, 16, 'i', 20, 10);
    Cells expected;
    add(expected, 21, 35, 4, 5);
    add(expected, 20, 35, 10, 10);
    expected.insert({20, 4});
    expected.insert({20, 5});
    EXPECT_EQ(lit_cells(), expected);
    EXPECT_EQ(get_cell(20, 4), expand_pattern(0x80));
    EXPECT_EQ(get_cell(20, 5), expand_pattern(0x01));

    // Only row 0 is drawn again, over the earlier one. The result is the plain inverse, 0x80 to
    // 0x7F and 0x01 to 0xFE, so a glyph replaces what was there and does not mix with it.
    draw_large_glyph(0, 1, 'x' | FIXED_BIT, 20, 4);  // inverse
    EXPECT_EQ(get_cell(20, 4), expand_pattern(0x7F));
    EXPECT_EQ(get_cell(20, 5), expand_pattern(0xFE));
}

TEST_F(DrawTest, OneGlyphRowAtTheTopOfTheScreen) {
    const int x = 32 * large_glyph_index('x');
    large_font[x + 2 * 15 + 1] = 0x3C;
    large_font[x + 2 * 15] = 0x00;
    // The glyph's last row lands on screen row 0: the row argument places the first row drawn, not
    // the top of the whole glyph. With the right half empty, just column 7 lights up.
    draw_large_glyph(15, 1, 'x', 0, 7);
    Cells expected{{0, 7}};
    EXPECT_EQ(lit_cells(), expected);
    EXPECT_EQ(get_cell(0, 7), expand_pattern(0x3C));
}

TEST_F(DrawTest, SmallGlyphsInverseWithBit7) {
    for (int k = 0; k < 8; ++k) {
        small_font[8 * 'a' + k] = 0x0F;
        small_font[8 * 'b' + k] = 0x0F;
    }
    set_text_cursor(100, 3);
    // Both glyphs have 0x0F in each row, so the marked 'b' must show 0xF0. Row 107 is the last of
    // the 8 rows, column 4 the second character.
    draw_math_small(std::string("a").append(1, char('b' | FIXED_BIT)).c_str());
    EXPECT_EQ(get_cell(100, 3), expand_pattern(0x0F));
    EXPECT_EQ(get_cell(107, 4), expand_pattern(0xF0));
}

TEST_F(DrawTest, FractionInTheLargeLayout) {
    set_text_cursor(40, 10);
    // \3 opens the fraction, \4 parts it and \5 closes it. An octal escape ends after three
    // digits, so \0042 is the code 4 followed by the character 2. From row 40 the top starts at
    // 38, the bar is at 47 and the bottom starts at 50; the '=' follows the wider part, at column
    // 13.
    draw_math_large(fixed("\3x+1\0042\5=").c_str());
    Cells expected;
    add(expected, 38, 45, 10, 12);  // x + 1, small, raised
    add(expected, 47, 47, 10, 12);  // the bar
    add(expected, 50, 57, 10, 10);  // 2, small, lowered
    add(expected, 40, 55, 13, 14);  // '=' after the fraction
    EXPECT_EQ(lit_cells(), expected);
}

TEST_F(DrawTest, EmptyFractionGetsAOneCellBar) {
    set_text_cursor(60, 5);
    draw_math_large("\3\4\5");
    EXPECT_EQ(lit_cells(), (Cells{{67, 5}}));
    fill_rect(0, 199, 0, 39, 0);
    // The cursor is not set again: the expected bar, at 60 + 4, relies on the first drawing having
    // left it at (60, 5).
    draw_math_small("\3\4\5");
    EXPECT_EQ(lit_cells(), (Cells{{64, 5}}));
}

TEST_F(DrawTest, ExponentInBothLayouts) {
    set_text_cursor(40, 0);
    // \1 opens the exponent and \2 closes it. It starts 2 rows above the line in the large layout,
    // 4 rows above in the small one.
    draw_math_large(fixed("x\0012\2").c_str());
    Cells expected;
    add(expected, 40, 55, 0, 1);
    add(expected, 38, 45, 2, 2);
    EXPECT_EQ(lit_cells(), expected);
    fill_rect(0, 199, 0, 39, 0);
    draw_math_small("x\0012\2");  // unfixed: fixed characters would come out inverse
    expected.clear();
    add(expected, 40, 47, 0, 0);
    add(expected, 36, 43, 1, 1);
    EXPECT_EQ(lit_cells(), expected);
}

TEST_F(DrawTest, BlankMarksAndTwiceRestores) {
    const struct {
        int ch, small;
        int top, bottom;           // rows below R
        std::uint8_t left, right;  // patterns of the two columns (right 0: one column)
    } cases[] = {
        {'x', 0, 15, 15, 0x7F, 0xFE}, {'i', 0, 15, 15, 0x7E, 0},   {'x', 1, 7, 7, 0x7E, 0},
        {'+', 0, 8, 11, 0x07, 0xE0},  {'/', 0, 8, 11, 0x07, 0xE0}, {' ', 0, 8, 11, 0x07, 0xE0},
        {'*', 0, 8, 11, 0xE7, 0},     {'+', 1, 0, 3, 0xE7, 0},
    };
    const int R = 30, C = 6;
    for (const auto& c : cases) {
        draw_char(c.ch, c.small, R, C);
        Cells expected;
        // For a large 'x' at row 30 this is row 45 in columns 6 and 7; for a large '+' it is rows
        // 38 to 41.
        add(expected, R + c.top, R + c.bottom, C, c.right ? C + 1 : C);
        EXPECT_EQ(lit_cells(), expected) << char(c.ch) << c.small;
        EXPECT_EQ(get_cell(R + c.top, C), expand_pattern(c.left)) << char(c.ch) << c.small;
        if (c.right) {
            EXPECT_EQ(get_cell(R + c.bottom, C + 1), expand_pattern(c.right)) << char(c.ch);
        }
        // Drawing the same mark again must erase it, leaving the screen empty for the next case.
        draw_char(c.ch, c.small, R, C);
        EXPECT_TRUE(lit_cells().empty()) << char(c.ch) << c.small;
    }
}

TEST_F(DrawTest, PlainTextDrawsWhatMathTextSkips) {
    // Five bytes but three lit columns: 0x7F and 0x01 leave no cell lit.
    print_at(0, 0, ",?x\x7F\x01");
    Cells expected;
    add(expected, 0, 7, 0, 2);  // ',' '?' and 'x' as a glyph, never a blank mark
    EXPECT_EQ(lit_cells(), expected);
    EXPECT_EQ(text_row, 0);
    EXPECT_EQ(text_col, 0);

    fill_rect(0, 199, 0, 39, 0);
    set_text_cursor(20, 0);
    // None of these three characters may leave a mark in the large layout, though ',' and '?' were
    // drawn as plain text above.
    draw_math_large(",?:");
    EXPECT_TRUE(lit_cells().empty());
}

TEST_F(DrawTest, StrayBytesAndOverlongLinesStayOnTheScreen) {
    const std::string lines[] = {
        fixed(std::string(60, 'W')),
        std::string("\1abc\7\x85\x86\4\4\3xyz"),  // unbalanced, foreign control bytes
        std::string("\3") + std::string(50, 'm') + "\4" + std::string(70, '8'),
    };
    for (const auto& line : lines) {
        // The starts are chosen to run off an edge: row 190 is too low for a 16-row glyph, row -20
        // lies above the screen, and column 39 leaves room for one column.
        for (const auto& [row, col] : {std::pair{190, 30}, std::pair{0, 0}, std::pair{-20, 39}}) {
            set_text_cursor(row, col);
            draw_math_large(line.c_str());
            draw_math_small(line.c_str());
            print_text(line.c_str());
        }
    }
    // No cells are compared; the test rests on this check, made once after all lines and
    // positions.
    EXPECT_TRUE(bank_gaps_clear());
}

}  // namespace
