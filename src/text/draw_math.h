// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing math text in its two layouts, character by character or a line at a time.
#pragma once

// One character at (row, col): a glyph of the small font (small) or the large one,
// or the underline or block of an answer blank.
void draw_char(int ch, int small, int row, int col);
// The whole line at text_row, text_col, in the large or the small layout.
void draw_math_large(const char* s);
void draw_math_small(const char* s);
// The answer line at the text cursor, as first drawn with draw_math_large,
// has changed (a typed character): its words are brought up to date, blanks
// telling the blanks still untouched.
void answer_line_changed(const char* line, const char* blanks);
