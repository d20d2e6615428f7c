// The text cursor and plain text in the small font, one column a byte.
#pragma once

extern int text_row;
extern int text_col;

void set_text_cursor(int row, int col);
void print_text(const char* s);
void print_at(int row, int col, const char* s);
