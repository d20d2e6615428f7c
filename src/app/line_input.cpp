// SPDX-License-Identifier: GPL-3.0-or-later
// The one-line editor of every answer field, and the key wait with its blinking
// underline.
#include "app/line_input.h"

#include "device/keys.h"
#include "device/screen.h"
#include "text/draw_math.h"
#include "text/math_text.h"
#include "text/print.h"

namespace {
// Keyboard polls per blink phase: the blink is paced by polling, not by the clock.
constexpr int BLINK_POLLS = 600;
constexpr int KEY_CTRL_A = 1;

void wait_polls() {
    for (int i = 0; i < BLINK_POLLS && !key_waiting(); i++) {
    }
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
