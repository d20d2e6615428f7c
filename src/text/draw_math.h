// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing math text in its two layouts, character by character or a line at a time.
#pragma once

// One character at (row, col): a glyph of the small font (small) or the large one,
// or the underline or block of an answer blank.
void draw_char(int ch, int small, int row, int col);
// The whole line at text_row, text_col, in the large or the small layout.
void draw_math_large(const char* s);
void draw_math_small(const char* s);
