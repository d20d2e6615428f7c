// SPDX-License-Identifier: GPL-3.0-or-later
// The one-line overwrite editor of the start-up questions and the menus, and the
// blinking-cursor wait for a key.
#pragma once

// Edits buffer in place at (column, row), at most max_length characters: 1 when
// Enter ends it, 0 when Esc leaves it, -1 for Ctrl-A.
int line_input(int column, int row, int max_length, char* buffer);
// As line_input; *reach becomes one past the furthest cell typed into (0 when
// nothing was typed), for the callers that must also know how far the student typed.
int edit_line(int column, int row, int max_length, char* buffer, int* reach);
// Blinks the cursor at (row, column) until a key comes, and gives back its code.
int wait_key_with_cursor(int row, int column);
