// SPDX-License-Identifier: GPL-3.0-or-later
// Math text: characters, the exponent and fraction markup bytes, and FIXED_BIT
// telling printed characters from the answer blanks a student fills.
#pragma once

constexpr unsigned char EXP_OPEN = 1;
constexpr unsigned char EXP_CLOSE = 2;
constexpr unsigned char FRAC_OPEN = 3;
constexpr unsigned char FRAC_MID = 4;
constexpr unsigned char FRAC_CLOSE = 5;
constexpr unsigned char FIXED_BIT = 0x80;

extern const char OPERATOR_CHARS[];  // the operators a blank may stand for, the space among them

void mark_fixed(char* s);       // sets FIXED_BIT on every character the large font draws
bool is_operator_char(int ch);  // one of OPERATOR_CHARS, FIXED_BIT ignored
// A letter, digit or operator without FIXED_BIT: a blank the student fills.
bool is_answer_blank(int ch);
// Whether s[i] lies inside an exponent, a numerator or a denominator, by the markup
// bytes before it (read up to the NUL only).
bool in_exponent(const char* s, int i);
bool in_numerator(const char* s, int i);
bool in_denominator(const char* s, int i);
// The pixel row of s[i] drawn from text_row: raised in an exponent, lowered in a denominator.
int large_char_row(const char* s, int i);
int small_char_row(const char* s, int i);
