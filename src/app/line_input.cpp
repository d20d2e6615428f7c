// SPDX-License-Identifier: GPL-3.0-or-later
// The one-line editor of every answer field, and the key wait with its blinking
// underline.
#include "app/line_input.h"

#include "device/keys.h"
#include "device/screen.h"
#include "platform/aid.h"
#include "text/draw_math.h"
#include "text/math_text.h"
#include "text/print.h"

namespace {
// Keyboard polls per blink phase: the blink is paced by polling, not by the clock.
constexpr int BLINK_POLLS = 600;
constexpr int KEY_CTRL_A = 1;
constexpr int FIELD_WORDS = 64;  // more than the widest field, a line of 37

void wait_polls() {
    for (int i = 0; i < BLINK_POLLS && !key_waiting(); i++) {
    }
}
// The field's text brought up to date for those who listen, the typed
// character being said by itself.
void say_field(int row, int column, int max_length, const char* buffer) {
    char field[FIELD_WORDS];
    int n = 0;
    for (; n < max_length && n < FIELD_WORDS - 1 && buffer[n] != 0; ++n)
        field[n] = buffer[n];
    field[n] = 0;
    aid::shown(row, row + 7, column, column + max_length - 1, field, false);
}
}  // namespace

int wait_key_with_cursor(int row, int column) {
    for (;;) {
        if (key_waiting())
            return read_key();
        xor_pattern(row + 8, row + 8, column, column, 0xFF);
        wait_polls();
        xor_pattern(row + 8, row + 8, column, column, 0xFF);
        wait_polls();
    }
}

int edit_line(int column, int row, int max_length, char* buffer, int* reach) {
    print_at(row, column, buffer);
    int p = 0;
    *reach = 0;
    for (;;) {
        int key = wait_key_with_cursor(row, column + p);
        if (key == KEY_ENTER)
            return 1;
        if (key == KEY_ESC)
            return 0;
        if (key == KEY_CTRL_A)
            return -1;
        if (key == KEY_RIGHT) {
            p++;
        } else if (key == KEY_LEFT) {
            if (p > 0)
                p--;
        } else if (key >= 32 && key <= 127 && p < max_length) {
            draw_char(key | FIXED_BIT, 1, row, column + p);
            buffer[p] = static_cast<char>(key);
            const char typed[2] = {static_cast<char>(key & 0x7F), 0};
            aid::say(key == ' ' ? "space" : typed);
            say_field(row, column, max_length, buffer);
            p++;
            if (p > *reach)
                *reach = p;
        }
        // The cursor never leaves the field: at the last cell a typed character
        // replaces the one before it.
        if (p >= max_length)
            p = max_length - 1;
    }
}

int line_input(int column, int row, int max_length, char* buffer) {
    int reach;
    return edit_line(column, row, max_length, buffer, &reach);
}
