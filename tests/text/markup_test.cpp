// SPDX-License-Identifier: GPL-3.0-or-later
// Fixed characters and answer blanks.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "text/font.h"
#include "text/math_text.h"

namespace {

// Runs characters through the rules that separate print from blanks: mark_fixed sets FIXED_BIT on
// what the large font can draw, is_answer_blank then takes only characters without that bit, and
// the glyph lookups ignore it.
TEST(MarkFixed, MarksOnlyLargeAlphabetCharactersOnce) {
    const struct {
        const char* before;
        const char* fixed;  // 'F' where bit 7 must be set
    } cases[] = {{"x+1=", "FFFF"}, {"a/b", "F.F"}, {"a,b?", "F.F."}, {" ", "F"}};
    for (const auto& c : cases) {
        char s[16];
        std::strcpy(s, c.before);
        mark_fixed(s);
        char again[16];
        std::strcpy(again, s);
        mark_fixed(again);
        // A second pass must change nothing, so the bit is set and never toggled.
        EXPECT_STREQ(again, s) << c.before;
        for (std::size_t i = 0; i < std::strlen(c.before); ++i) {
            EXPECT_EQ((s[i] & FIXED_BIT) != 0, c.fixed[i] == 'F') << c.before << " at " << i;
            EXPECT_EQ(s[i] & 0x7F, c.before[i]);
        }
    }
}

TEST(AnswerBlank, LettersDigitsAndOperatorsUnlessFixed) {
    for (int ch : std::string("xQ7 /+-*%")) {
        EXPECT_TRUE(is_answer_blank(ch)) << ch;
    }
    // The marked x and space are refused for their bit alone; the unmarked x and space above are
    // blanks.
    for (int ch : {int('x' | FIXED_BIT), int(' ' | FIXED_BIT), int('='), int('('), int(','),
                   int('.'), 0, 3}) {
        EXPECT_FALSE(is_answer_blank(ch)) << ch;
    }
    EXPECT_TRUE(is_operator_char('+' | FIXED_BIT));
    EXPECT_FALSE(is_operator_char(FIXED_BIT));  // a NUL with the bit is no operator
}

TEST(LargeAlphabet, EightyGlyphsNarrowOnesAmongThem) {
    EXPECT_EQ(std::strlen(LARGE_ALPHABET), 80u);
    EXPECT_EQ(large_glyph_index('A'), 0);
    // Indices run from 0 to 79, so '#' at 79 is the last glyph.
    EXPECT_EQ(large_glyph_index('>'), 60);
    EXPECT_EQ(large_glyph_index('#' | FIXED_BIT), 79);
    EXPECT_EQ(large_glyph_index(','), -1);
    // Without its bit this is a NUL, and a search that matched the terminator of LARGE_ALPHABET
    // would give 80, one past the last glyph.
    EXPECT_EQ(large_glyph_index(FIXED_BIT), -1);
    for (const char* c = NARROW_GLYPHS; *c; ++c) {
        EXPECT_TRUE(in_large_alphabet(*c)) << *c;
    }
}

}  // namespace
