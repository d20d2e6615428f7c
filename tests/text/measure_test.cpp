// SPDX-License-Identifier: GPL-3.0-or-later
// Widths and rows of math text: where every character of a line lands.
#include "text/measure.h"

#include <gtest/gtest.h>

#include <string>

#include "text/font.h"
#include "text/math_text.h"
#include "text/print.h"

namespace {

// Math text written readably: '^' and '_' open and close an exponent, '{', '|'
// and '}' open, divide and close a fraction.
std::string math(const std::string& readable) {
    std::string s;
    for (char c : readable) {
        switch (c) {
            case '^':
                s += char(EXP_OPEN);
                break;
            case '_':
                s += char(EXP_CLOSE);
                break;
            case '{':
                s += char(FRAC_OPEN);
                break;
            case '|':
                s += char(FRAC_MID);
                break;
            case '}':
                s += char(FRAC_CLOSE);
                break;
            default:
                s += c;
        }
    }
    return s;
}

TEST(GlyphWidth, NarrowWideSmallAndControlBytes) {
    for (char c : std::string("Iijl*()[]|.!")) {
        EXPECT_EQ(glyph_width(c, 0), 1) << c;
        EXPECT_EQ(glyph_width(c | FIXED_BIT, 0), 1) << c;
    }
    for (char c : std::string("mW0 x")) {
        EXPECT_EQ(glyph_width(c, 0), 2) << c;
    }
    for (int c = 32; c < 128; ++c) {
        EXPECT_EQ(glyph_width(c, 1), 1) << c;
        EXPECT_EQ(glyph_width(c | FIXED_BIT, 1), 1) << c;
    }
    for (int c : {1, 5, 31, 5 | FIXED_BIT}) {
        EXPECT_EQ(glyph_width(c, 0), 0) << c;
        EXPECT_EQ(glyph_width(c, 1), 0) << c;
    }
}

TEST(TextWidth, LargeAndSmallLayouts) {
    const struct {
        const char* text;
        int n;  // -2: the whole string
        int large, small;
    } cases[] = {
        {"x^2_+1", -2, 7, 4},
        {"li", -2, 2, 2},
        {"^_", -2, 0, 0},   // an empty exponent takes no column
        {"{|}", -2, 1, 1},  // an empty fraction takes one
        {"{x+1|2}", -2, 3, 3},
        {"{x+1|2}", 4, 3, 3},   // at FRAC_MID: the numerator so far
        {"{x+1|2}", 5, 0, 0},   // the denominator starts at the fraction's column
        {"{x+1|2}", 6, 1, 1},   // at FRAC_CLOSE
        {"{x+1|2}=", 7, 3, 3},  // what follows starts after the longer part
        {"{1|x+10}y", 8, 4, 4},
        {"x^12_", 3, 3, 2},  // inside an exponent
        {"", -1, 0, 0},
        {"ab", -1, 0, 0},
        {"ab", 1000, 4, 2},  // never measured past the end
        {"{ab", -2, 2, 2},   // unclosed parts stay bounded too
        {"^ab", -2, 2, 2},
        {"\x81i\xE9", -2, 4, 3},  // from 128 a character; 0xE9 is a fixed narrow i
    };
    for (const auto& c : cases) {
        const std::string s = math(c.text);
        const int n = c.n == -2 ? int(s.size()) : c.n;
        EXPECT_EQ(large_text_width(s.c_str(), n), c.large) << c.text << " n=" << n;
        EXPECT_EQ(small_text_width(s.c_str(), n), c.small) << c.text << " n=" << n;
    }
}

TEST(TextWidth, StrayControlBytesTakeNoRoom) {
    const char s[] = {'a', 7, 'b', 31, 'c', 0};
    EXPECT_EQ(large_text_width(s, 5), 6);
}

TEST(CharRow, ExponentNumeratorDenominatorAndPlain) {
    set_text_cursor(40, 0);
    const std::string s = math("x^2_+{1|y}z");
    const struct {
        int i;
        bool exp, num, den;
        int large, small;
    } cases[] = {
        {0, false, false, false, 40, 40},   // x
        {1, false, false, false, 40, 40},   // EXP_OPEN itself
        {2, true, false, false, 38, 36},    // 2
        {3, true, false, false, 38, 36},    // EXP_CLOSE
        {4, false, false, false, 40, 40},   // +
        {6, false, true, false, 38, 36},    // 1
        {7, false, true, false, 38, 36},    // FRAC_MID
        {8, false, false, true, 50, 46},    // y
        {9, false, false, true, 50, 46},    // FRAC_CLOSE
        {10, false, false, false, 40, 40},  // z
        {99, false, false, false, 40, 40},  // past the end: counted only to the NUL
    };
    for (const auto& c : cases) {
        EXPECT_EQ(in_exponent(s.c_str(), c.i), c.exp) << c.i;
        EXPECT_EQ(in_numerator(s.c_str(), c.i), c.num) << c.i;
        EXPECT_EQ(in_denominator(s.c_str(), c.i), c.den) << c.i;
        EXPECT_EQ(large_char_row(s.c_str(), c.i), c.large) << c.i;
        EXPECT_EQ(small_char_row(s.c_str(), c.i), c.small) << c.i;
    }
}

}  // namespace
