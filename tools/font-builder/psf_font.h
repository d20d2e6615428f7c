// SPDX-License-Identifier: GPL-3.0-or-later
// Console bitmap fonts in the PSF formats (version 1 and 2, optionally
// gzip-compressed), as Debian's console font packages ship them.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace font_builder {

// One glyph: a row a word, bit (width - 1) the leftmost pixel.
using Glyph = std::vector<std::uint32_t>;

struct BitmapFont {
    int width = 0;
    int height = 0;
    std::map<char32_t, Glyph> glyphs;  // by Unicode code point

    // The glyph of a character; an empty glyph of the font's size when missing.
    Glyph glyph(char32_t ch) const;
};

// Reads a PSF file; throws std::runtime_error with the reason when it cannot.
BitmapFont read_psf(const std::string& path);

// Parses PSF bytes (already uncompressed).
BitmapFont parse_psf(const std::vector<std::uint8_t>& bytes);

}  // namespace font_builder
