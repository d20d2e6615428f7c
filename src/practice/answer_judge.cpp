// SPDX-License-Identifier: GPL-3.0-or-later
// The judge reads the typed lines and the record's lines as mathematics when it
// can; a line it cannot read (a printed word, a percent) must match exactly.
#include "practice/answer_judge.h"

#include <cstring>

#include "practice/problem_screen.h"
#include "text/math_reader.h"
#include "text/math_text.h"

namespace {

// The typed lines as judged, and the four lines read.
char judged[2][ANSWER_SIZE];
MathTree typed_tree[2];
MathTree answer_tree[2];
bool answer_read[2];

// Capitals typed become small letters; an operator blank left empty holds
// nothing, so an empty sign blank stands for +.
void judge_copy(const char* typed, const char* answer, char* out) {
    int i = 0;
    bool in_answer = true;
    for (; i < ANSWER_SIZE - 1 && typed[i] != 0; ++i) {
        in_answer = in_answer && answer[i] != 0;
        char c = typed[i];
        const auto expected = static_cast<unsigned char>(in_answer ? answer[i] : 0);
        if (is_answer_blank(expected)) {
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
            if (c == EMPTY_OPERATOR && expected != EMPTY_OPERATOR && is_operator_char(expected))
                c = ' ';
        }
        out[i] = c;
    }
    out[i] = 0;
}

// The bytes that are not blanks: what the screen shows of a line before any typing.
bool same_printed_text(const char* a, const char* b) {
    for (;;) {
        while (*a && is_answer_blank(static_cast<unsigned char>(*a)))
            ++a;
        while (*b && is_answer_blank(static_cast<unsigned char>(*b)))
            ++b;
        if (*a != *b)
            return false;
        if (*a == 0)
            return true;
        ++a;
        ++b;
    }
}

bool line_right(int typed, int answer, const char* const answers[2], const bool typed_read[2]) {
    if (std::strcmp(judged[typed], answers[answer]) == 0)
        return true;
    return typed_read[typed] && answer_read[answer] &&
           same_up_to_order(typed_tree[typed], answer_tree[answer]);
}

}  // namespace

bool answer_is_right(const char* const typed[2], const char* const answer[2]) {
    bool typed_read[2];
    for (int k = 0; k < 2; ++k) {
        judge_copy(typed[k], answer[k], judged[k]);
        typed_read[k] = read_math_line(judged[k], &typed_tree[k]);
        answer_read[k] = read_math_line(answer[k], &answer_tree[k]);
    }
    if (line_right(0, 0, answer, typed_read) && line_right(1, 1, answer, typed_read))
        return true;
    // The two x = lines of a quadratic, but never the x and the y of a system.
    return same_printed_text(answer[0], answer[1]) && line_right(0, 1, answer, typed_read) &&
           line_right(1, 0, answer, typed_read);
}
