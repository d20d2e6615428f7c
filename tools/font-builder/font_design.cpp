// SPDX-License-Identifier: GPL-3.0-or-later
#include "font-builder/font_design.h"

#include <cstring>
#include <stdexcept>

namespace font_builder {

namespace {

constexpr int LARGE_ROWS = 16;

void require(const BitmapFont& font, int width, int height, const char* what) {
    if (font.width != width || font.height != height) {
        throw std::runtime_error(std::string(what) + " font must be " + std::to_string(width) +
                                 " x " + std::to_string(height));
    }
}

// The first row with ink, or the height when the glyph is empty.
int top_row(const Glyph& g) {
    int r = 0;
    while (r < int(g.size()) && g[r] == 0) {
        ++r;
    }
    return r;
}

// Halves a glyph's height by keeping one row of each pair: merging both would
// thicken every diagonal into a blot. The second row stands in only where the
// first is empty, so that no stroke drawn on odd rows alone is lost.
Glyph halve_height(const Glyph& g) {
    Glyph out(g.size() / 2);
    for (std::size_t r = 0; r < out.size(); ++r) {
        out[r] = g[2 * r] ? g[2 * r] : g[2 * r + 1];
    }
    return out;
}

void store_large_row(LargeFont& font, int index, int row, std::uint16_t bits) {
    // A little-endian word: the right half first, then the left half.
    font[32 * index + 2 * row] = bits & 0xFF;
    font[32 * index + 2 * row + 1] = bits >> 8;
}

// Spleen 5 x 8 draws every letter four pixels wide, where 'm' reads as 'H' and
// 'w' as 'H' upside down. These four are redrawn five wide, in the same style.
struct Redrawn {
    char ch;
    const char* rows[8];
};
constexpr Redrawn SMALL_REDRAWN[] = {
    {'m', {".....", ".....", "##.#.", "#.#.#", "#.#.#", "#.#.#", "#.#.#", "....."}},
    {'w', {".....", ".....", "#...#", "#...#", "#.#.#", "#.#.#", ".#.#.", "....."}},
    {'M', {".....", "#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "....."}},
    {'W', {".....", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#", "....."}},
};

Glyph redrawn_glyph(const Redrawn& r) {
    Glyph g(8);
    for (int row = 0; row < 8; ++row) {
        for (int x = 0; x < 5; ++x) {
            g[row] = g[row] << 1 | (r.rows[row][x] == '#');
        }
    }
    return g;
}

}  // namespace

SmallFont make_small_font(const BitmapFont& source) {
    if (source.width > 8 || source.height > 8) {
        throw std::runtime_error("small font must be at most 8 x 8");
    }
    SmallFont font{};
    const int left = (8 - source.width) / 2;
    const int top = (8 - source.height) / 2;
    for (int code = 0; code < 128; ++code) {
        Glyph g = source.glyph(char32_t(code));
        for (const Redrawn& r : SMALL_REDRAWN) {
            if (r.ch == code && source.width == 5 && source.height == 8) {
                g = redrawn_glyph(r);
            }
        }
        for (int r = 0; r < source.height; ++r) {
            font[8 * code + top + r] = std::uint8_t(g[r] << (8 - source.width) >> left);
        }
    }
    return font;
}

LargeFont make_large_font(const BitmapFont& wide, const BitmapFont& narrow) {
    require(wide, 16, 32, "wide");
    require(narrow, 8, 16, "narrow");
    const int shift = top_row(halve_height(wide.glyph('I'))) - top_row(narrow.glyph('I'));
    LargeFont font{};
    const int count = int(std::strlen(LARGE_ALPHABET));
    for (int index = 0; index < count; ++index) {
        const char ch = LARGE_ALPHABET[index];
        if (is_narrow_glyph(ch)) {
            const Glyph g = narrow.glyph(char32_t(ch));
            for (int r = 0; r < LARGE_ROWS; ++r) {
                const int from = r - shift;
                const std::uint32_t bits = from >= 0 && from < LARGE_ROWS ? g[from] : 0;
                store_large_row(font, index, r, std::uint16_t(bits << 8));
            }
        } else {
            const Glyph g = halve_height(wide.glyph(char32_t(ch)));
            for (int r = 0; r < LARGE_ROWS; ++r) {
                store_large_row(font, index, r, std::uint16_t(g[r]));
            }
        }
    }
    return font;
}

}  // namespace font_builder
