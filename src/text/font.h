// SPDX-License-Identifier: GPL-3.0-or-later
// The two bitmap fonts: 128 small glyphs of 8 x 8 ("FLOW.SET") and the 80 large
// glyphs of 16 x 16 of LARGE_ALPHABET ("LARGE.SET").
#pragma once

#include <cstdint>

constexpr int SMALL_FONT_BYTES = 1024;
constexpr int LARGE_FONT_BYTES = 2560;

extern std::uint8_t small_font[SMALL_FONT_BYTES];
extern std::uint8_t large_font[LARGE_FONT_BYTES];

extern const char LARGE_ALPHABET[];  // 80 characters, in glyph order
extern const char NARROW_GLYPHS[];   // the twelve one-column large glyphs

// Reads both font files, each as far as it goes and its buffer holds; a missing
// one is said on standard output and stays blank.
void load_fonts();
bool in_large_alphabet(int ch);  // the large font draws it (bit 7 ignored)
int large_glyph_index(int ch);   // position in LARGE_ALPHABET, or -1
bool is_narrow_glyph(int ch);    // one of NARROW_GLYPHS (bit 7 ignored)
// Cells across and pixel rows down of ch in the small or the large font; 0 for a
// control character.
int glyph_width(int ch, int small);
int glyph_height(int ch, int small);
