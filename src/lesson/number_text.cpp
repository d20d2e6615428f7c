// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/number_text.h"

void int_to_text(int value, char* buffer) {
    // Work in the negative range so that the most negative value has a text too.
    char digits[12];
    int n = 0;
    int v = value < 0 ? value : -value;
    do {
        digits[n++] = static_cast<char>('0' - v % 10);
        v /= 10;
    } while (v != 0);
    int p = 0;
    if (value < 0)
        buffer[p++] = '-';
    while (n > 0)
        buffer[p++] = digits[--n];
    buffer[p] = '\0';
}
