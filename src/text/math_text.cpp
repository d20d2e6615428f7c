// SPDX-License-Identifier: GPL-3.0-or-later
// The markup of math text: fixed characters, answer blanks, and where a byte
// stands with respect to the exponent and fraction bytes before it.
#include "text/math_text.h"

#include <cstring>

#include "text/font.h"
#include "text/print.h"

const char OPERATOR_CHARS[] = " +-*/%";

namespace {

// Parity of the bytes a or b among s[0]..s[i-1]. It stops at the NUL, so a
// position past the end of a line is asked about without reading past it.
bool odd_count(const char* s, int i, unsigned char a, unsigned char b) {
    bool odd = false;
    for (int k = 0; k < i && s[k]; ++k) {
        const unsigned char c = s[k];
        if (c == a || c == b) {
            odd = !odd;
        }
    }
    return odd;
}

bool is_letter_or_digit(int c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

}  // namespace

void mark_fixed(char* s) {
    for (; *s; ++s) {
        if (in_large_alphabet(*s)) {
            *s = char(*s | FIXED_BIT);
        }
    }
}

bool is_operator_char(int ch) {
    const int c = ch & 0x7F;
    return c != 0 && std::strchr(OPERATOR_CHARS, c) != nullptr;
}

bool is_answer_blank(int ch) {
    if (ch & FIXED_BIT) {
        return false;
    }
    return is_letter_or_digit(ch & 0x7F) || is_operator_char(ch);
}

bool in_exponent(const char* s, int i) {
    return odd_count(s, i, EXP_OPEN, EXP_CLOSE);
}

bool in_numerator(const char* s, int i) {
    return odd_count(s, i, FRAC_OPEN, FRAC_MID);
}

bool in_denominator(const char* s, int i) {
    return odd_count(s, i, FRAC_MID, FRAC_CLOSE);
}

int large_char_row(const char* s, int i) {
    if (in_exponent(s, i) || in_numerator(s, i)) {
        return text_row - 2;
    }
    return in_denominator(s, i) ? text_row + 10 : text_row;
}

int small_char_row(const char* s, int i) {
    if (in_exponent(s, i) || in_numerator(s, i)) {
        return text_row - 4;
    }
    return in_denominator(s, i) ? text_row + 6 : text_row;
}
