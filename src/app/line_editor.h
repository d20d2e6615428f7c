// The one-line overwrite editor behind line_input, for the callers that must also
// know how far the student typed.
#pragma once

// As line_input; *reach becomes one past the furthest cell typed into (0 when
// nothing was typed).
int edit_line(int column, int row, int max_length, char* buffer, int* reach);
