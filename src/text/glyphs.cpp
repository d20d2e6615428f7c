// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/glyphs.h"

#include "device/screen.h"
#include "text/font.h"

namespace {

// Paints glyphs by taking their rows from the font buffers and passing each byte through
// glyph_cell, which flips the bits before widening them if bit 7 of the character is set.
constexpr int LARGE_GLYPH_ROWS = 16;
constexpr int LARGE_GLYPH_BYTES = 32;

std::uint16_t glyph_cell(std::uint8_t bits, bool inverse) {
    return expand_pattern(inverse ? std::uint8_t(~bits) : bits);
}

}  // namespace

void draw_small_glyph(int ch, int row, int col) {
    const std::uint8_t* glyph = small_font + 8 * (ch & 0x7F);
    const bool inverse = ch & 0x80;
    for (int k = 0; k < 8; ++k) {
        put_cell(row + k, col, glyph_cell(glyph[k], inverse));
    }
}

void draw_large_glyph(int first, int count, int ch, int row, int col) {
    const int index = large_glyph_index(ch);
    if (index < 0) {
        return;
    }
    const std::uint8_t* glyph = large_font + LARGE_GLYPH_BYTES * index;
    const bool inverse = ch & 0x80;
    const bool narrow = is_narrow_glyph(ch);
    for (int k = 0; k < count; ++k) {
        const int r = first + k;
        // Skipped rows still count in k, so the others keep their places: first -2 and count 4
        // paint glyph rows 0 and 1 at row + 2 and row + 3.
        if (r < 0 || r >= LARGE_GLYPH_ROWS) {
            continue;
        }
        // Each glyph row is a little-endian word: the left half is the second byte.
        put_cell(row + k, col, glyph_cell(glyph[2 * r + 1], inverse));
        if (!narrow) {
            put_cell(row + k, col + 1, glyph_cell(glyph[2 * r], inverse));
        }
    }
}
