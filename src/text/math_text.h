// Math text: characters, the exponent and fraction markup bytes, and FIXED_BIT
// telling printed characters from the answer blanks a student fills.
#pragma once

constexpr unsigned char EXP_OPEN = 1;
constexpr unsigned char EXP_CLOSE = 2;
constexpr unsigned char FRAC_OPEN = 3;
constexpr unsigned char FRAC_MID = 4;
constexpr unsigned char FRAC_CLOSE = 5;
constexpr unsigned char FIXED_BIT = 0x80;

extern const char OPERATOR_CHARS[];

void mark_fixed(char* s);
bool is_operator_char(int ch);
bool is_answer_blank(int ch);
bool in_exponent(const char* s, int i);
bool in_numerator(const char* s, int i);
bool in_denominator(const char* s, int i);
int large_text_width(const char* s, int n);
int small_text_width(const char* s, int n);
int large_char_row(const char* s, int i);
int small_char_row(const char* s, int i);
void draw_char(int ch, int small, int col, int row);
void draw_math_large(const char* s);
void draw_math_small(const char* s);
