// SPDX-License-Identifier: GPL-3.0-or-later
// The judge of typed answers, on a table of right, rearranged and wrong answers
// typed into the blanks as the editor fills them.
#include "practice/answer_judge.h"

#include <gtest/gtest.h>

#include <string>

#include "practice/answer_editor.h"
#include "practice/problem_screen.h"
#include "support/math_notation.h"

namespace {

using test_support::math_line;

// The record's two answer lines (a second line that begins with '~' carries the
// mark of lines typed in either order), the placeholders put in by the runner,
// then the typing: one character a blank in the editor's order, '_' for a blank
// left empty.
bool judged_right(const char* first, const char* second, const char* typed_first,
                  const char* typed_second) {
    std::string lines[2] = {math_line(first), math_line(second)};
    if (second[0] == '~')
        lines[1] = EITHER_ORDER + math_line(second + 1);
    char* list[] = {nullptr, nullptr, lines[0].data(), lines[1].data(), nullptr};
    prepare_answers(list);
    const char* typing[2] = {typed_first, typed_second};
    for (int e = 0; e < 2; ++e) {
        int slot = next_slot(typed_answers[e], 0);
        for (const char* c = typing[e]; *c; ++c) {
            EXPECT_NE(typed_answers[e][slot], 0) << "more typing than blanks in " << first;
            if (*c != '_')
                typed_answers[e][slot] = *c;
            slot = next_slot(typed_answers[e], slot + 1);
        }
    }
    const char* const typed[2] = {typed_answers[0], typed_answers[1]};
    const char* const answer[2] = {list[2], list[3]};
    return answer_is_right(typed, answer);
}

TEST(AnswerJudge, RightRearrangedAndWrongAnswers) {
    const struct {
        const char *first, *second, *typed_first, *typed_second;
        bool right;
    } cases[] = {
        // The exact answer, and nothing left empty.
        {"[-11]", "", "-11", "", true},
        {"[-11]", "", "-1_", "", false},
        {"[-11]", "", "__", "", false},
        {"x = [12]", "", "12", "", true},
        // Terms and factors in another order, at any depth.
        {"([x] [+] [9])([x] [-] [9])", "", "x-9x+9", "", true},
        {"([x] [+] [9])([x] [-] [9])", "", "9+xx-9", "", true},
        {"([x] [+] [9])([x] [-] [9])", "", "x+9x+9", "", false},
        {"([x] [+] [9])([x] [-] [9])", "", "9-xx+9", "", false},
        {"[5x]^{[2]}[y]^{[2]}", "", "5y2x2", "", true},
        {"[5x]^{[2]}[y]^{[2]}", "", "5y2x3", "", false},
        {"[3x] [+] [2y]", "", "2y+3x", "", true},
        {"[-2x] [+] [3y]", "", "3y -2x", "", true},
        {"[2]([x] [+] [4])([x] [-] [1])", "", "2x-1x+4", "", true},
        {"{[x] [+] [1]|[2]}", "", "1+x2", "", true},
        {"{[3]|[4]}", "", "43", "", false},
        // Capitals.
        {"[2x]", "", "2X", "", true},
        {"[o] [+] [p]", "", "P+O", "", true},
        {"[o] [+] [p]", "", "_+p", "", false},
        // Nothing that needs arithmetic, nor a number after its letter.
        {"[+][12]", "", "3*4", "", false},
        {"[+][12]", "", "_21", "", false},
        {"[2x]", "", "x2", "", false},
        {"[x]^{[2]}", "", "2x", "", false},
        // A sign blank: + typed, a blank typed, or left empty stands for +.
        {"x = [+][5]", "", "+5", "", true},
        {"x = [+][5]", "", " 5", "", true},
        {"x = [+][5]", "", "_5", "", true},
        {"x = [+][5]", "", "-5", "", false},
        {"x = [-][5]", "", "_5", "", false},
        {"x = [-][5]", "", "-5", "", true},
        // An operator between terms cannot be left out.
        {"[x] [+] [9]", "", "x_9", "", false},
        {"[9x] [+] [y]", "", "9x_y", "", false},
        // The two solutions of one equation, marked, in either order.
        {"x = [-][3]", "~x = [+][5]", "-3", "+5", true},
        {"x = [-][3]", "~x = [+][5]", "+5", "-3", true},
        {"x = [-][3]", "~x = [+][5]", "_5", "-3", true},
        {"x = [-][3]", "~x = [+][5]", "-5", "+3", false},
        {"x = [-][3]", "~x = [+][5]", "-3", "-3", false},
        {"x = [-][3]", "~x = [+][5]", "+5", "+5", false},
        {"[7]", "~[9]", "9", "9", false},
        {"[7]", "~[9]", "9", "7", true},
        // Lines that only print alike are two answers, each in its place: two
        // sums, two equations, and never the x and the y of a system.
        {"[7]", "[9]", "9", "7", false},
        {"[7]", "[9]", "7", "9", true},
        {"x = [7]", "x = [3]", "3", "7", false},
        {"x = [-][3]", "x = [+][5]", "+5", "-3", false},
        {"x = [-][3]", "x = [+][5]", "-3", "+5", true},
        {"x = [2]", "y = [3]", "3", "2", false},
        {"x = [2]", "y = [3]", "2", "3", true},
        // Blanks that spell a word are taken as written; letters without a vowel
        // but a, or with a number, a sign or an exponent, are a product.
        {"[yes]", "", "yes", "", true},
        {"[yes]", "", "YES", "", true},
        {"[yes]", "", "sey", "", false},
        {"[true]", "", "ture", "", false},
        {"[no]", "", "on", "", false},
        {"[false]", "", "false", "", true},
        {"[2] [odd]", "", "2odd", "", true},
        {"[2] [odd]", "", "2dod", "", false},
        {"[xy]", "", "yx", "", true},
        {"[ab]", "", "ba", "", true},
        {"[x] [+] [ab]", "", "ba+x", "", true},
        {"[3uv]", "", "3vu", "", true},
        {"[-uv]", "", "-vu", "", true},
        {"[uv]^{[2]}[w]", "", "wv2u", "", true},
        // A line the reader does not know is compared exactly, capitals aside.
        {"[x] to [y]", "", "yx", "", false},
        {"[x] to [y]", "", "xY", "", true},
        {"[25]%", "", "25", "", true},
        {"[25]%", "", "52", "", false},
        {"[7%]", "", "7%", "", true},
        {"[7%]", "", "7_", "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(judged_right(c.first, c.second, c.typed_first, c.typed_second), c.right)
            << c.first << " / " << c.second << " typed " << c.typed_first << " / "
            << c.typed_second;
    }
}

// A blank left empty holds a letter that neither answer line uses, so no order
// of the answer can put it there; an operator's blank holds what reads as nothing.
TEST(AnswerJudge, PlaceholdersAreNeverPartOfTheAnswer) {
    const struct {
        const char* line;
        const char* placeholders;  // one a blank
    } cases[] = {
        {"[xo]", "aa"},     {"[oab]", "ccc"}, {"[9j]", "oi"},        {"[ijl]", "jij"},
        {"[+- %]", "%%%+"}, {"[2*x]", "ojo"}, {"[x*]^{[2]}", "ojo"},
    };
    for (const auto& c : cases) {
        std::string line = math_line(c.line);
        std::string empty;
        char* list[] = {nullptr, nullptr, line.data(), empty.data(), nullptr};
        prepare_answers(list);
        std::string got;
        for (int i = next_slot(typed_answers[0], 0); typed_answers[0][i];
             i = next_slot(typed_answers[0], i + 1))
            got += typed_answers[0][i];
        EXPECT_EQ(got, c.placeholders) << c.line;
    }
}

}  // namespace
