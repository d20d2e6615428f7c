// SPDX-License-Identifier: GPL-3.0-or-later
// The text cursor and plain text: every prompt, menu item and message.
#include "text/print.h"

#include <cstdio>
#include <cstring>

#include "platform/aid.h"
#include "text/draw_math.h"
#include "text/math_text.h"

int text_row = 0;
int text_col = 0;

namespace {
// More than the 40 columns of a line.
constexpr int SCREEN_TEXT_SIZE = 128;
}  // namespace

void set_text_cursor(int row, int col) {
    text_row = row;
    text_col = col;
}

void print_text(const char* s) {
    // Every byte is drawn as a fixed character, so plain text never shows a
    // blank mark; bytes outside 32..126 just leave their column as it was.
    int x = text_col;
    char words[SCREEN_TEXT_SIZE];
    int n = 0;
    for (; *s; ++s, ++x) {
        draw_char((*s & 0xFF) | FIXED_BIT, 1, text_row, x);
        const int c = *s & 0x7F;
        if (n < SCREEN_TEXT_SIZE - 1)
            words[n++] = c >= 32 && c <= 126 ? static_cast<char>(c) : ' ';
    }
    words[n] = 0;
    aid::shown(text_row, text_row + 7, text_col, x - 1, words);
}

void print_at(int row, int col, const char* s) {
    set_text_cursor(row, col);
    print_text(s);
}

void offer_yes_no_taps(int row, int col, const char* question, const char* then) {
    const char* letters = std::strstr(question, "Y/N");
    if (letters == nullptr)
        return;
    const int at = col + static_cast<int>(letters - question);
    char keys[32];
    std::snprintf(keys, sizeof keys, "y%s", then);
    aid::tap_place(row, row + 7, at, at, keys);
    std::snprintf(keys, sizeof keys, "n%s", then);
    aid::tap_place(row, row + 7, at + 2, at + 2, keys);
}
