// SPDX-License-Identifier: GPL-3.0-or-later
#include "font-builder/psf_font.h"

#include <zlib.h>

#include <stdexcept>

namespace font_builder {

namespace {

// Reads a console font into a BitmapFont, which maps code points to glyphs. read_psf gathers the
// uncompressed bytes and parse_psf does the rest: read_header turns the header of either version
// into one Layout, the limits are checked, and glyph_at cuts out the bitmaps. They are filed under
// the code points that read_table finds or, without a table, under their index. The limits must be
// checked before glyph_at runs, since it tests no bounds itself.
std::uint32_t le32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | std::uint32_t(b[at + 3]) << 24;
}

struct Layout {
    std::size_t glyphs_at, count, bytes_per_glyph;
    int width, height;
    bool has_table, psf2;
};

Layout read_header(const std::vector<std::uint8_t>& b) {
    if (b.size() >= 4 && b[0] == 0x36 && b[1] == 0x04) {
        // Version 1 glyphs are 8 wide with a byte a row, so byte 3 is both the glyph's size and
        // its height. Mode 3, for example, means 512 glyphs and a table.
        const int mode = b[2];
        return {4, std::size_t(mode & 1 ? 512 : 256), b[3], 8, b[3], (mode & 6) != 0, false};
    }
    if (b.size() >= 32 && le32(b, 0) == 0x864ab572) {
        // The header holds the height (at 24) before the width (at 28); Layout takes them the
        // other way round.
        return {le32(b, 8),
                le32(b, 16),
                le32(b, 20),
                int(le32(b, 28)),
                int(le32(b, 24)),
                (le32(b, 12) & 1) != 0,
                true};
    }
    throw std::runtime_error("not a PSF font");
}

Glyph glyph_at(const std::vector<std::uint8_t>& b, const Layout& l, std::size_t index) {
    const std::size_t row_bytes = (l.width + 7) / 8;
    const std::size_t at = l.glyphs_at + index * l.bytes_per_glyph;
    Glyph g(l.height);
    for (int r = 0; r < l.height; ++r) {
        std::uint32_t bits = 0;
        for (std::size_t k = 0; k < row_bytes; ++k) {
            bits = bits << 8 | b[at + r * row_bytes + k];
        }
        // Rows are padded on the right to whole bytes, and the shift drops the padding: at width
        // 5, 0x88 becomes 0x11, with bit 4 leftmost.
        g[r] = bits >> (row_bytes * 8 - l.width);
    }
    return g;
}

// Decodes one UTF-8 sequence at i; returns the code point and moves i on.
char32_t next_utf8(const std::vector<std::uint8_t>& b, std::size_t& i) {
    const std::uint8_t c = b[i++];
    const int more = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    // The lead byte keeps 5, 4 or 3 bits for 1, 2 or 3 following bytes. C3 A9 gives 3, then 3 << 6
    // | 0x29 = 0xE9.
    char32_t cp = more ? c & (0x3F >> more) : c;
    for (int k = 0; k < more && i < b.size(); ++k) {
        cp = cp << 6 | (b[i++] & 0x3F);
    }
    return cp;
}

// The Unicode table: for each glyph, the code points it stands for, up to a
// terminator; sequences (combining forms) after the separator are skipped.
void read_table(const std::vector<std::uint8_t>& b, const Layout& l, BitmapFont& font) {
    std::size_t i = l.glyphs_at + l.count * l.bytes_per_glyph;
    for (std::size_t g = 0; g < l.count && i < b.size(); ++g) {
        bool in_sequence = false;
        while (i < b.size()) {
            char32_t cp;
            if (l.psf2) {
                // 0xFF and 0xFE never occur in UTF-8, so they can be tested before decoding. The
                // break ends this glyph's entries, and the outer loop goes on with the next glyph.
                if (b[i] == 0xFF) {
                    ++i;
                    break;
                }
                if (b[i] == 0xFE) {
                    in_sequence = true;
                    ++i;
                    continue;
                }
                cp = next_utf8(b, i);
            } else {
                if (i + 1 >= b.size()) {
                    i = b.size();
                    break;
                }
                cp = b[i] | b[i + 1] << 8;
                i += 2;
                if (cp == 0xFFFF) {
                    break;
                }
                if (cp == 0xFFFE) {
                    in_sequence = true;
                    continue;
                }
            }
            // When two glyphs claim a code point, the first keeps it. Code points in a sequence
            // are still decoded above, because i must move past them.
            if (!in_sequence && !font.glyphs.count(cp)) {
                font.glyphs[cp] = glyph_at(b, l, g);
            }
        }
    }
}

}  // namespace

Glyph BitmapFont::glyph(char32_t ch) const {
    const auto it = glyphs.find(ch);
    return it != glyphs.end() ? it->second : Glyph(height);
}

BitmapFont parse_psf(const std::vector<std::uint8_t>& bytes) {
    const Layout l = read_header(bytes);
    // The ranges are tested first, so that height and width are known to be positive when the
    // sizes are worked out. Width stops at 32 because a row is one 32-bit word.
    if (l.width < 1 || l.width > 32 || l.height < 1 || l.height > 64 ||
        l.bytes_per_glyph < std::size_t(l.height) * ((l.width + 7) / 8) ||
        l.glyphs_at + l.count * l.bytes_per_glyph > bytes.size()) {
        throw std::runtime_error("PSF header does not fit the file");
    }
    BitmapFont font;
    font.width = l.width;
    font.height = l.height;
    if (l.has_table) {
        read_table(bytes, l, font);
    } else {
        for (std::size_t g = 0; g < l.count; ++g) {
            font.glyphs[char32_t(g)] = glyph_at(bytes, l, g);
        }
    }
    return font;
}

BitmapFont read_psf(const std::string& path) {
    gzFile file = gzopen(path.c_str(), "rb");
    if (!file) {
        throw std::runtime_error("cannot open " + path);
    }
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[65536];
    int n;
    // gzread passes a file that is not compressed through unchanged. It gives 0 at the end and a
    // negative number on an error, so n is examined after the loop, once the file is closed.
    while ((n = gzread(file, chunk, sizeof chunk)) > 0) {
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    gzclose(file);
    if (n < 0) {
        throw std::runtime_error("cannot read " + path);
    }
    return parse_psf(bytes);
}

}  // namespace font_builder
