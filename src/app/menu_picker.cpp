// SPDX-License-Identifier: GPL-3.0-or-later
// The one way every menu is answered: a bar over the current item, its digit
// echoed after the prompt, arrows and digits to move, Enter to confirm.
#include "app/menu_picker.h"

#include <cstring>

#include "app/line_input.h"
#include "device/keys.h"
#include "device/screen.h"
#include "platform/aid.h"
#include "text/draw_math.h"
#include "text/math_text.h"
#include "text/print.h"

namespace {

// The bar covers the item's text and one column on each side; XOR draws and
// removes it alike.
void toggle_bar(MenuItems items, int index, int top_row, int left_column) {
    int row = top_row + 8 * index;
    int length = static_cast<int>(std::strlen(items[index]));
    xor_pattern(row, row + 7, left_column, left_column + 1 + length, 0xFF);
}

void echo(int ch, int prompt_row, int prompt_column) {
    draw_char(ch | FIXED_BIT, 1, prompt_row, prompt_column);
}

int first_char(MenuItems items, int index) {
    return static_cast<unsigned char>(items[index][0]);
}

// A tap on an item chooses it, as its first character and Enter do.
void offer_item_taps(MenuItems items, int last, int top_row, int left_column) {
    for (int i = 0; i <= last; i++) {
        const int c = first_char(items, i);
        if (c <= ' ' || c >= 127 || c == '<')
            continue;
        const char keys[] = {static_cast<char>(c), '<', 'E', 'n', 't', 'e', 'r', '>', 0};
        int row = top_row + 8 * i;
        int length = static_cast<int>(std::strlen(items[i]));
        aid::tap_place(row, row + 7, left_column, left_column + 1 + length, keys);
    }
}

}  // namespace

int find_item(MenuItems items, int ch) {
    for (int i = 0; items[i] != nullptr; i++)
        if (first_char(items, i) == ch)
            return i;
    return -1;
}

int menu_pick(MenuItems items, int top_row, int left_column, int prompt_row, int prompt_column,
              int initial) {
    int last = 0;
    while (items[last + 1] != nullptr)
        last++;
    for (int i = 0; i <= last; i++)
        print_at(top_row + 8 * i, left_column + 1, items[i]);

    int current = initial >= 0 && initial <= last ? initial : 0;
    echo(first_char(items, current), prompt_row, prompt_column);
    toggle_bar(items, current, top_row, left_column);
    aid::say(items[current]);
    offer_item_taps(items, last, top_row, left_column);

    for (;;) {
        int key = wait_key_with_cursor(prompt_row, prompt_column);
        if (key == KEY_ESC || key == KEY_ENTER)
            aid::no_tap_places();
        if (key == KEY_ESC)
            return -1;
        if (key == KEY_ENTER)
            return current;
        // An arrow stands for the first character of the neighbouring item; there
        // is no wrap-around at either end.
        if (key == KEY_LEFT || key == KEY_UP) {
            if (current == 0)
                continue;
            key = first_char(items, current - 1);
        } else if (key == KEY_RIGHT || key == KEY_DOWN) {
            if (current == last)
                continue;
            key = first_char(items, current + 1);
        }
        if (key >= 'a' && key <= 'z')
            key = key - 'a' + 'A';
        int n = find_item(items, key);
        if (n < 0)
            continue;
        echo(key, prompt_row, prompt_column);
        toggle_bar(items, current, top_row, left_column);
        if (n != current)
            aid::say(items[n]);
        current = n;
        toggle_bar(items, current, top_row, left_column);
    }
}
