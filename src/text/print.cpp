// SPDX-License-Identifier: GPL-3.0-or-later
// The text cursor and plain text: every prompt, menu item and message.
#include "text/print.h"

#include "text/draw_math.h"
#include "text/math_text.h"

int text_row = 0;
int text_col = 0;

void set_text_cursor(int row, int col) {
    text_row = row;
    text_col = col;
}

void print_text(const char* s) {
    // Every byte is drawn as a fixed character, so plain text never shows a
    // blank mark; bytes outside 32..126 just leave their column as it was.
    int x = text_col;
    for (; *s; ++s, ++x) {
        draw_char((*s & 0xFF) | FIXED_BIT, 1, text_row, x);
    }
}

void print_at(int row, int col, const char* s) {
    set_text_cursor(row, col);
    print_text(s);
}
