// SPDX-License-Identifier: GPL-3.0-or-later
// Turning console fonts into the program's two font files.
#pragma once

#include <array>
#include <cstdint>

#include "font-builder/psf_font.h"
#include "text/font.h"

namespace font_builder {

using SmallFont = std::array<std::uint8_t, SMALL_FONT_BYTES>;
using LargeFont = std::array<std::uint8_t, LARGE_FONT_BYTES>;

// FLOW.SET: glyph n of the 128 is the source's glyph of code n, centred in its
// 8 x 8 cell (a row a byte, bit 7 leftmost). The source is at most 8 x 8.
SmallFont make_small_font(const BitmapFont& source);

// LARGE.SET: the glyphs of LARGE_ALPHABET, 16 x 16. Wide glyphs come from a
// 16 x 32 design at half its height (the screen's pixels are taller
// than wide, so a 16 x 16 cell already looks upright); the narrow ones, which
// must fit one 8-pixel column, from an 8 x 16 design of the same family,
// moved so that its capitals stand on the same rows as the wide ones.
LargeFont make_large_font(const BitmapFont& wide, const BitmapFont& narrow);

}  // namespace font_builder
