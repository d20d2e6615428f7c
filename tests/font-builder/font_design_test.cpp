// SPDX-License-Identifier: GPL-3.0-or-later
// The byte layout of the generated font files, from tiny made-up sources.
#include "font-builder/font_design.h"

#include <gtest/gtest.h>

namespace {

using namespace font_builder;

BitmapFont blank_font(int width, int height) {
    BitmapFont f;
    f.width = width;
    f.height = height;
    return f;
}

TEST(LargeFont, WideRowsAreLittleEndianWordsNarrowOnesUseTheLeftHalf) {
    BitmapFont wide = blank_font(16, 32);
    BitmapFont narrow = blank_font(8, 16);
    wide.glyphs['I'] = Glyph(32);
    wide.glyphs['I'][8] = 0xFFFF;  // capitals from row 4 at half height
    wide.glyphs['x'] = Glyph(32);
    wide.glyphs['x'][10] = 0x8001;  // pixels 0 and 15 of glyph row 5
    wide.glyphs['x'][11] = 0x7FFE;  // the second row of a pair is dropped
    narrow.glyphs['I'] = Glyph(16);
    narrow.glyphs['I'][2] = 0xFF;  // capitals from row 2: moved down two rows
    narrow.glyphs['i'] = Glyph(16);
    narrow.glyphs['i'][3] = 0x18;

    const LargeFont font = make_large_font(wide, narrow);
    const int x = 32 * large_glyph_index('x');
    EXPECT_EQ(font[x + 2 * 5 + 1], 0x80);  // left half
    EXPECT_EQ(font[x + 2 * 5], 0x01);      // right half
    const int i = 32 * large_glyph_index('i');
    EXPECT_EQ(font[i + 2 * 5 + 1], 0x18);
    EXPECT_EQ(font[i + 2 * 5], 0x00);
    EXPECT_EQ(font[i + 2 * 3 + 1], 0x00);
}

TEST(SmallFont, NarrowDesignsStandOneInFromTheLeft) {
    BitmapFont source = blank_font(5, 8);
    source.glyphs['a'] = Glyph(8);
    source.glyphs['a'][0] = 0b10001;
    const SmallFont font = make_small_font(source);
    EXPECT_EQ(font[8 * 'a'], 0x44);
}

TEST(Psf, UnicodeTableNamesTheGlyphs) {
    // A PSF2 font of two 8 x 2 glyphs; the table says glyph 0 is 'B', glyph 1 'A'.
    std::vector<std::uint8_t> b = {0x72, 0xb5, 0x4a, 0x86, 0,   0,   0, 0, 32, 0, 0,
                                   0,    1,    0,    0,    0,   2,   0, 0, 0,  2, 0,
                                   0,    0,    2,    0,    0,   0,   8, 0, 0,  0,  // header
                                   0x11, 0x22, 0x33, 0x44,                         // glyphs
                                   'B',  0xFF, 'A',  0xFE, 'C', 0xFF};             // table
    const BitmapFont f = parse_psf(b);
    EXPECT_EQ(f.glyph('A'), (Glyph{0x33, 0x44}));
    EXPECT_EQ(f.glyph('B'), (Glyph{0x11, 0x22}));
    EXPECT_EQ(f.glyph('C'), (Glyph{0, 0}));  // only in a sequence: not a glyph of its own
    b.resize(35);                            // the glyphs cut short
    EXPECT_THROW(parse_psf(b), std::runtime_error);
}

}  // namespace
