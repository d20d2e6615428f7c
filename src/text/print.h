// SPDX-License-Identifier: GPL-3.0-or-later
// The text cursor and plain text in the small font, one column a byte.
#pragma once

extern int text_row;
extern int text_col;

// Where the next text goes: a pixel row and a cell column.
void set_text_cursor(int row, int col);
// s in the small font from the cursor, every byte fixed; the cursor stays.
void print_text(const char* s);
// s in the small font at (row, col), which becomes the cursor.
void print_at(int row, int col, const char* s);
// A tap on the letters of "Y/N" in question, printed at (row, col), answers
// it: the letter, then the keys then (a key script: "<Enter>" where the answer
// waits for Enter).
void offer_yes_no_taps(int row, int col, const char* question, const char* then);
