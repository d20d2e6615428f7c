// SPDX-License-Identifier: GPL-3.0-or-later
// Painting one glyph of either font into the frame buffer, cell by cell. Glyphs
// are opaque: their background wipes what the cells held.
#pragma once

// ch's small glyph, eight rows from (row, col); bit 7 draws it inverse.
void draw_small_glyph(int ch, int row, int col);
// Rows first..first+count-1 of ch's large glyph, from (row, col); bit 7 draws it
// inverse, and a character the large font lacks draws nothing.
void draw_large_glyph(int first, int count, int ch, int row, int col);
