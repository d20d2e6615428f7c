// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/harness/screen_reader.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// A font whose glyph for code c is c in its middle rows, so all glyphs differ.
std::array<std::uint8_t, pc::FONT_BYTES> synthetic_font() {
    std::array<std::uint8_t, pc::FONT_BYTES> font{};
    // Codes below 33 keep an all-zero glyph, so a space draws as a blank cell.
    for (int c = 33; c < 128; ++c) {
        font[8 * c + 2] = static_cast<std::uint8_t>(c);
        // The same in each glyph and 0x7E once inverted, so no inverse glyph can equal a normal
        // one.
        font[8 * c + 3] = 0x81;
        font[8 * c + 5] = static_cast<std::uint8_t>(~c);
    }
    return font;
}

class ScreenReader : public ::testing::Test {
  protected:
    // Rows are pixel rows, columns are character cells; text must be plain ASCII, since each char
    // indexes the font directly.
    void draw(const char* text, int row, int col, bool inverse = false) {
        for (int i = 0; text[i] != 0; ++i)
            for (int k = 0; k < 8; ++k) {
                std::uint8_t bits = font[8 * text[i] + k];
                if (inverse)
                    bits = static_cast<std::uint8_t>(~bits);
                std::uint16_t cell = 0;
                // Each glyph bit widens to a two-bit pixel, 3 or 0, leftmost in the top bits: 0x81
                // becomes 0xC003.
                for (int b = 7; b >= 0; --b)
                    cell = static_cast<std::uint16_t>(cell << 2 | ((bits >> b & 1) ? 3 : 0));
                // Even rows lie in the first 8192 bytes, odd rows in the second, 80 bytes a row:
                // row 183, column 15 starts at 80 * 91 + 8192 + 30 = 15502.
                int at = 80 * ((row + k) / 2) + 8192 * ((row + k) % 2) + 2 * (col + i);
                video[at] = static_cast<std::uint8_t>(cell >> 8);
                video[at + 1] = static_cast<std::uint8_t>(cell);
            }
    }
    std::array<std::uint8_t, pc::FONT_BYTES> font = synthetic_font();
    std::array<std::uint8_t, 16384> video{};
    // Must stay below font: members initialise in declaration order, and this takes a pointer to
    // the filled glyphs.
    pc::ScreenReader reader{font.data()};
};

TEST_F(ScreenReader, ReadsTextAtAnyRowNormalAndInverse) {
    draw("Try again.", 183, 15);
    draw("Menu", 7, 0, true);
    draw("x y", 100, 37);
    EXPECT_EQ(reader.text_at(video.data(), 183, 15, 10), "Try again.");
    EXPECT_EQ(reader.text_at(video.data(), 7, 0, 4), "Menu");
    EXPECT_EQ(reader.char_at(video.data(), 7, 0), 'M' | 0x80);
    // One pixel row off, no glyph matches.
    EXPECT_EQ(reader.text_at(video.data(), 184, 15, 3), "???");
    EXPECT_EQ(reader.char_at(video.data(), 195, 0), -1);  // glyph would leave the screen
    EXPECT_EQ(reader.char_at(video.data(), 0, 40), -1);

    // Runs come top to bottom, not as drawn, and a single space does not split one.
    auto runs = reader.runs(video.data());
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].row, 7);
    EXPECT_EQ(runs[0].text, "Menu");
    EXPECT_EQ(runs[1].row, 100);
    EXPECT_EQ(runs[1].col, 37);
    EXPECT_EQ(runs[1].text, "x y");
    EXPECT_EQ(runs[2].row, 183);
    EXPECT_EQ(runs[2].col, 15);
    EXPECT_EQ(runs[2].text, "Try again.");
}

TEST_F(ScreenReader, ColoursOfPixelsAndCells) {
    video[80 * 5] = 0xAA;      // row 10, column 0: left half magenta
    video[80 * 5 + 1] = 0xAA;  // right half too
    video[8192 + 2] = 0x1B;    // row 1, column 1: pixels 0, 1, 2, 3
    EXPECT_EQ(pc::cell_colour(video.data(), 10, 0), 2);
    // Mixed colours in a cell give -1, as does a row off the screen.
    EXPECT_EQ(pc::cell_colour(video.data(), 1, 1), -1);
    EXPECT_EQ(pc::cell_colour(video.data(), 0, 0), 0);
    EXPECT_EQ(pc::cell_colour(video.data(), 200, 0), -1);
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(pc::pixel_colour(video.data(), 1, 8 + x), x);
    EXPECT_EQ(pc::pixel_colour(video.data(), 0, 320), -1);
}

}  // namespace
