// SPDX-License-Identifier: GPL-3.0-or-later
// The judge reads the typed lines and the record's lines as mathematics when it
// can; a line it cannot read (a printed word, a percent) or whose blanks spell a
// word must match exactly.
#include "practice/answer_judge.h"

#include <cstring>

#include "practice/problem_screen.h"
#include "text/math_reader.h"
#include "text/math_text.h"

namespace {

// The typed lines as judged, the record's without their order mark, and the four
// lines read.
char judged[2][ANSWER_SIZE];
char answers[2][ANSWER_SIZE];
MathTree typed_tree[2];
MathTree answer_tree[2];

// Capitals typed become small letters; an operator blank left empty holds
// nothing, so an empty sign blank stands for +. The order mark is left out of
// both lines, as it is no part of what the student sees.
void judge_copy(const char* typed, const char* answer, char* typed_out, char* answer_out) {
    int to = 0;
    bool in_answer = true;
    for (int i = 0; i < ANSWER_SIZE - 1 && typed[i] != 0; ++i) {
        in_answer = in_answer && answer[i] != 0;
        char c = typed[i];
        const auto expected = static_cast<unsigned char>(in_answer ? answer[i] : 0);
        if (c == EITHER_ORDER)
            continue;
        if (is_answer_blank(expected)) {
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
            if (c == EMPTY_OPERATOR && expected != EMPTY_OPERATOR && is_operator_char(expected))
                c = ' ';
        }
        typed_out[to++] = c;
    }
    typed_out[to] = 0;
    to = 0;
    for (int i = 0; i < ANSWER_SIZE - 1 && answer[i] != 0; ++i) {
        if (answer[i] != EITHER_ORDER)
            answer_out[to++] = answer[i];
    }
    answer_out[to] = 0;
}

bool is_letter(int c) {
    return c >= 'a' && c <= 'z';
}

bool is_digit(int c) {
    return c >= '0' && c <= '9';
}

// Blanks that spell a word (yes, true, no): two or more letters to type one after
// another, with a vowel among them, and no number or sign in front or exponent
// after, which a product of letters (3uv, -uv, uv^2) has. Read as a product, sey
// would pass for yes. The a of ab, ax and the like is taken for a letter of
// algebra: a word whose only vowel is a (all, and) is rare as an answer.
bool spells_word(const char* line) {
    for (int i = 0; line[i] != 0;) {
        const auto b = static_cast<unsigned char>(line[i]);
        if (!is_answer_blank(b) || !is_letter(b)) {
            ++i;
            continue;
        }
        const int before = i > 0 ? static_cast<unsigned char>(line[i - 1]) & 0x7F : 0;
        int end = i;
        bool vowel = false;
        for (; is_answer_blank(static_cast<unsigned char>(line[end])) &&
               is_letter(static_cast<unsigned char>(line[end]));
             ++end)
            vowel = vowel || std::strchr("eiou", line[end]) != nullptr;
        const bool in_product = is_digit(before) || before == '+' || before == '-' ||
                                static_cast<unsigned char>(line[end]) == EXP_OPEN;
        if (end - i >= 2 && vowel && !in_product)
            return true;
        i = end;
    }
    return false;
}

bool line_right(int typed, int answer, const bool typed_read[2], const bool answer_read[2]) {
    if (std::strcmp(judged[typed], answers[answer]) == 0)
        return true;
    return typed_read[typed] && answer_read[answer] &&
           same_up_to_order(typed_tree[typed], answer_tree[answer]);
}

}  // namespace

bool answer_is_right(const char* const typed[2], const char* const answer[2]) {
    bool typed_read[2];
    bool answer_read[2];
    for (int k = 0; k < 2; ++k) {
        judge_copy(typed[k], answer[k], judged[k], answers[k]);
        const bool as_math = !spells_word(answers[k]);
        typed_read[k] = as_math && read_math_line(judged[k], &typed_tree[k]);
        answer_read[k] = as_math && read_math_line(answers[k], &answer_tree[k]);
    }
    if (line_right(0, 0, typed_read, answer_read) && line_right(1, 1, typed_read, answer_read))
        return true;
    // Only lines the record marks: two sums or two equations that merely print
    // alike are not one equation's two solutions.
    const bool either_order =
        std::strchr(answer[0], EITHER_ORDER) != nullptr || std::strchr(answer[1], EITHER_ORDER);
    return either_order && line_right(0, 1, typed_read, answer_read) &&
           line_right(1, 0, typed_read, answer_read);
}
