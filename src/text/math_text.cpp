// Placeholder: replaced by math text.
#include "text/math_text.h"

#include <cstdlib>

const char OPERATOR_CHARS[] = " +-*/%";
void mark_fixed(char*) {
    std::abort();
}
bool is_operator_char(int) {
    std::abort();
}
bool is_answer_blank(int) {
    std::abort();
}
bool in_exponent(const char*, int) {
    std::abort();
}
bool in_numerator(const char*, int) {
    std::abort();
}
bool in_denominator(const char*, int) {
    std::abort();
}
int large_text_width(const char*, int) {
    std::abort();
}
int small_text_width(const char*, int) {
    std::abort();
}
int large_char_row(const char*, int) {
    std::abort();
}
int small_char_row(const char*, int) {
    std::abort();
}
void draw_char(int, int, int, int) {
    std::abort();
}
void draw_math_large(const char*) {
    std::abort();
}
void draw_math_small(const char*) {
    std::abort();
}
