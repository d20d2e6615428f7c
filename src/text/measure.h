// SPDX-License-Identifier: GPL-3.0-or-later
// Widths of math text in columns, as its two layouts draw it.
#pragma once

// Columns taken by the first n bytes of s, drawn in the large or the small layout.
int large_text_width(const char* s, int n);
int small_text_width(const char* s, int n);
