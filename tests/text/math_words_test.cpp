// SPDX-License-Identifier: GPL-3.0-or-later
// The mathematics of a line read as words, for the page's screen reader and
// the window's speech.
#include "text/math_words.h"

#include <gtest/gtest.h>

#include <string>

#include "support/math_notation.h"
#include "text/math_text.h"

namespace {

using test_support::math_line;

// Turns notation into a marked line, has math_words spell it out and compares the words. The
// second argument is the line as first shown: it tells which places are blanks, and a place that
// still holds its first character is read as "blank". Passing the line itself therefore reads each
// of its blanks as empty, and null reads what stands there.
std::string words_of(const std::string& line, const char* blanks) {
    char out[MATH_WORDS_SIZE];
    math_words(line.c_str(), blanks, out, sizeof out);
    return out;
}

TEST(MathWords, ALineReadsAsItWouldBeSaid) {
    const struct {
        const char* notation;  // [typed] is a blank, ^{..} a power, {a|b} a fraction
        const char* words;
    } cases[] = {
        {"-4 + (-3)", "negative 4 plus negative 3"},
        {"x^{2} - 81", "x squared minus 81"},
        {"{3|4}", "3 over 4"},
        {"{x + 1|2}", "the fraction x plus 1 over 2 end fraction"},
        {"2a^{3}b", "2 a cubed b"},
        {"y^{n}", "y to the power n"},
        {"x^{2n + 1}", "x to the power 2 n plus 1 end power"},
        {"(x + 3)(x - 3)",
         "open bracket x plus 3 close bracket open bracket x minus 3 close bracket"},
        {"3x = 12", "3 x equals 12"},
        {"-(-5)", "negative negative 5"},
        {"2.5 * 4", "2.5 times 4"},
        {"x > -1", "x is greater than negative 1"},
        {"[-7]", "blank blank"},
        {"x^{[2]} - [81]", "x to the power blank minus blank blank"},
        {"\x06x = [3]", "x equals blank"},  // the mark of answers in either order
        {"QUAD-CRUSHER!", "QUAD-CRUSHER!"},
        {"10 RIGHT. KEEP IT UP", "10 RIGHT. KEEP IT UP"},
        {"xy - AB", "x y minus AB"},
        {"-14x gives -7", "negative 14 x gives negative 7"},
        {"Nice going, Ann!", "Nice going, Ann!"},
    };
    for (const auto& c : cases) {
        // A lone number or letter in an exponent or in both parts of a fraction is read without a
        // closing phrase; anything longer gets "end power" or "end fraction", so that a listener
        // hears where it stops.
        const std::string line = math_line(c.notation);
        EXPECT_EQ(words_of(line, line.c_str()), c.words) << c.notation;
    }
}

TEST(MathWords, TypedBlanksReadAsTypedAndTheCursorsBlankIsNamed) {
    const std::string shown = math_line("x^{2} [%][o]");  // as first shown, placeholders in
    std::string typed = shown;
    EXPECT_EQ(words_of(typed, shown.c_str()), "x squared blank blank");
    // The placeholder % gives way to a minus, while the o after it still equals the line as shown
    // and stays "blank".
    typed[typed.size() - 2] = '-';
    EXPECT_EQ(words_of(typed, shown.c_str()), "x squared minus blank");
    typed[typed.size() - 1] = '9';
    EXPECT_EQ(words_of(typed, shown.c_str()), "x squared minus 9");
    // Without blanks (a worked example), what stands there is read.
    EXPECT_EQ(words_of(shown, nullptr), "x squared percent o");

    // The cursor is given as an index into the line. The last index is the second blank, still
    // empty; the one before it holds the typed minus, which is named ahead of its place.
    char cursor[64];
    cursor_words(shown.c_str(), shown.c_str(), static_cast<int>(shown.size()) - 1, cursor,
                 sizeof cursor);
    EXPECT_STREQ(cursor, "blank 2 of 2");
    cursor_words(typed.c_str(), shown.c_str(), static_cast<int>(shown.size()) - 2, cursor,
                 sizeof cursor);
    EXPECT_STREQ(cursor, "minus, blank 1 of 2");
}

TEST(MathWords, ALongLineIsCutShortAtTheBufferNeverPastIt) {
    std::string line;
    // Only the first minus is a sign; those that follow an x are subtractions.
    for (int i = 0; i < 300; ++i)
        line += math_line("-x ");
    char out[40];
    out[sizeof out - 1] = 'z';
    // The size passed is 39, one less than the array: 38 letters and the NUL fill it, in the
    // middle of "minus", and the z behind them must survive.
    math_words(line.c_str(), line.c_str(), out, sizeof out - 1);
    EXPECT_EQ(std::string(out), std::string("negative x minus x minus x minus x min"));
    EXPECT_EQ(out[sizeof out - 1], 'z');
    // A null line gives an empty string, not what the buffer held before.
    math_words(nullptr, nullptr, out, sizeof out);
    EXPECT_STREQ(out, "");
}

}  // namespace
