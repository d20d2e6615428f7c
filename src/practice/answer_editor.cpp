// SPDX-License-Identifier: GPL-3.0-or-later
// The editor of one answer line. The line's length and fixed characters never
// change: a blank is filled by typing over it, and the bar only ever stands on
// a blank. Every walk along the line stops at its NUL.
#include "practice/answer_editor.h"

#include <cstdio>
#include <cstring>

#include "device/keys.h"
#include "device/screen.h"
#include "platform/aid.h"
#include "practice/problem_screen.h"
#include "text/draw_math.h"
#include "text/font.h"
#include "text/math_text.h"
#include "text/math_words.h"
#include "text/measure.h"
#include "text/print.h"

namespace {

// Keyboard polls per blink phase: the blink has no clock of its own.
constexpr int BLINK_POLLS = 600;
// The keys of a tap on the last blank of the widest line: a Right for each
// blank before it.
constexpr int TAP_KEYS_SIZE = 400;
constexpr char RIGHT[] = "<Right>";

bool is_slot(const char* line, int i) {
    return is_answer_blank(static_cast<unsigned char>(line[i]));
}

bool in_small_text(const char* line, int p) {
    return in_exponent(line, p) || in_numerator(line, p) || in_denominator(line, p);
}

bool is_letter_or_digit(int key) {
    return (key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z') || (key >= '0' && key <= '9');
}

// Codes 128 and above are never typed, even where their low seven bits would
// make an operator character.
bool is_typed_character(int key) {
    return is_letter_or_digit(key) || (key < 128 && is_operator_char(key));
}

// A sign blank: in the line as first shown, an operator's blank with a blank
// right after it, at the start of what it belongs to (the line, a side of =, a
// bracket, an exponent or a part of a fraction). A number or letter typed there
// starts in the next blank and empties the sign, which then stands for +: what
// the student types from the start of a number is the whole number, on a second
// try as on the first.
bool is_sign_blank(const char* blanks, int p) {
    if (blanks[p] != EMPTY_OPERATOR || !is_slot(blanks, p + 1))
        return false;
    int i = p;
    while (i > 0 && (blanks[i - 1] & 0x7F) == ' ')
        --i;
    if (i == 0)
        return true;
    const int c = blanks[i - 1] & 0x7F;
    return c == '=' || c == '(' || c == '[' || c == EXP_OPEN || c == FRAC_OPEN || c == FRAC_MID;
}

}  // namespace

int next_slot(const char* line, int i) {
    while (line[i] != 0 && !is_slot(line, i))
        ++i;
    return i;
}

int previous_slot(const char* line, int i) {
    while (i > 0 && !is_slot(line, i))
        --i;
    return i;
}

// The bar stands in the two rightmost pixels of the column left of the slot, or
// in the slot's own two leftmost pixels when nothing stands before it.
void toggle_slot_cursor(const char* line, int p) {
    const int top = large_char_row(line, p);
    const int bottom = top + (in_small_text(line, p) ? 8 : 16);
    const int w = large_text_width(line, p);
    if (w > 0) {
        xor_pattern(top, bottom, text_col + w - 1, text_col + w - 1, 0x03);
    } else {
        xor_pattern(top, bottom, text_col, text_col, 0xC0);
    }
}

namespace {

void poll_while_idle() {
    for (int n = 0; n < BLINK_POLLS && !key_waiting(); ++n) {
    }
}

void draw_in_slot(const char* line, int p, int ch) {
    const int row = large_char_row(line, p);
    const int col = text_col + large_text_width(line, p);
    draw_char(ch, in_small_text(line, p) ? 1 : 0, row, col);
}

void draw_typed_character(const char* line, int p) {
    draw_in_slot(line, p, static_cast<unsigned char>(line[p]) | FIXED_BIT);
}

// A typed sign is wiped and the blank's mark drawn again.
void empty_sign(char* line, int p) {
    line[p] = EMPTY_OPERATOR;
    draw_in_slot(line, p, ' ' | FIXED_BIT);
    draw_in_slot(line, p, EMPTY_OPERATOR);
}

// Where the cursor stands, said when the program next waits.
void say_cursor(const char* line, const char* blanks, int p) {
    char words[64];
    cursor_words(line, blanks, p, words, sizeof words);
    aid::say(words);
}

// The slot after p, or p itself at the last slot.
int slot_right_of(const char* line, int p) {
    const int q = next_slot(line, p + 1);
    return is_slot(line, q) ? q : p;
}

}  // namespace

void offer_slot_taps(int row, int column, const char* line, const char* to_line) {
    char keys[TAP_KEYS_SIZE];
    std::snprintf(keys, sizeof keys, "%s", to_line);
    set_text_cursor(row, column);
    for (int p = next_slot(line, 0); line[p] != 0; p = next_slot(line, p + 1)) {
        const int top = large_char_row(line, p);
        const int left = text_col + large_text_width(line, p);
        const int small = in_small_text(line, p) ? 1 : 0;
        aid::tap_place(top, top + glyph_height(line[p], small) - 1, left,
                       left + glyph_width(line[p], small) - 1, keys);
        const std::size_t used = std::strlen(keys);
        if (used + sizeof RIGHT > sizeof keys)
            break;
        std::memcpy(keys + used, RIGHT, sizeof RIGHT);
    }
}

int wait_key_in_slot(const char* line, int p) {
    while (!key_waiting()) {
        toggle_slot_cursor(line, p);
        poll_while_idle();
        toggle_slot_cursor(line, p);
        poll_while_idle();
    }
    return read_key();
}

int edit_answer_line(int row, int column, char* line, const char* blanks) {
    int p = next_slot(line, 0);
    if (!is_slot(line, p))
        return LINE_NEXT;
    set_text_cursor(row, column);
    say_cursor(line, blanks, p);
    for (;;) {
        const int key = wait_key_in_slot(line, p);
        switch (key) {
            case KEY_UP:
            case 1:
                return LINE_PREVIOUS;
            case KEY_DOWN:
                return LINE_NEXT;
            case KEY_ENTER:
                return LINE_CHECK;
            case KEY_PROMPT:
                return LINE_HINT;
            case KEY_ESC:
                return LINE_LEAVE;
            case KEY_LEFT:
                if (p > 0) {
                    const int q = previous_slot(line, p - 1);
                    if (is_slot(line, q))
                        p = q;
                }
                say_cursor(line, blanks, p);
                break;
            case KEY_RIGHT:
                p = slot_right_of(line, p);
                say_cursor(line, blanks, p);
                break;
            default:
                if (is_typed_character(key)) {
                    if (is_letter_or_digit(key) && is_sign_blank(blanks, p)) {
                        if (line[p] != EMPTY_OPERATOR)
                            empty_sign(line, p);
                        ++p;
                    }
                    line[p] = static_cast<char>(key);
                    draw_typed_character(line, p);
                    char typed[16];
                    typed_words(key, typed, sizeof typed);
                    aid::say(typed);
                    answer_line_changed(line, blanks);
                    p = slot_right_of(line, p);
                }
                break;
        }
    }
}
