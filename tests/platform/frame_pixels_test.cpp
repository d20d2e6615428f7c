// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/frame_pixels.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>

namespace {

using Video = std::array<std::uint8_t, pc::FRAME_BYTES>;

TEST(FramePixels, ADifferenceIsFoundWhereverItLies) {
    struct Case {
        std::size_t at;
        std::size_t bytes;
        bool differ;
    };
    // The first and last byte of the frame, inside a word and at its ends, a
    // change past the bytes compared, and a frame of one row.
    const Case cases[] = {
        {0, pc::FRAME_BYTES, true},       {pc::FRAME_BYTES - 1, pc::FRAME_BYTES, true},
        {4099, pc::FRAME_BYTES, true},    {8191, pc::FRAME_BYTES, true},
        {80, pc::FRAME_ROW_BYTES, false}, {79, pc::FRAME_ROW_BYTES, true},
    };
    for (const Case& c : cases) {
        Video a{}, b{};
        // The buffers start out zeroed and differ in one bit of one byte, so a comparison that
        // skips any part holding that byte reports them equal.
        b[c.at] = 0x40;
        EXPECT_EQ(pc::bytes_differ(a.data(), b.data(), c.bytes), c.differ) << c.at;
        EXPECT_FALSE(pc::bytes_differ(a.data(), a.data(), c.bytes));
    }
}

TEST(FramePixels, OnlyTheRowsAskedForAreConverted) {
    Video video{};
    // The cast keeps the low eight bits: i = 7 gives 270, stored as 14. Since 37 is odd, any 256
    // consecutive bytes are all different.
    for (std::size_t i = 0; i < video.size(); ++i)
        video[i] = static_cast<std::uint8_t>(i * 37 + 11);
    const pc::FrameColours colours = {10, 20, 30, 40};
    // This must differ from all four colours, or a row written by mistake could pass as one left
    // alone.
    const std::uint32_t untouched = 99;
    std::array<std::uint32_t, pc::FRAME_WIDTH * pc::FRAME_HEIGHT> pixels;
    struct Band {
        int top, bottom, first, last;  // asked for, and the rows that must come out
    };
    // Rows outside 0 to 200 are clipped, so -5..3 yields rows 0 to 2, and the empty band 50..50
    // writes nothing.
    const Band bands[] = {{0, 200, 0, 200}, {7, 8, 7, 8},         {198, 200, 198, 200},
                          {-5, 3, 0, 3},    {190, 260, 190, 200}, {50, 50, 50, 50}};
    for (const Band& band : bands) {
        // Refilling for each band keeps pixels of an earlier one from counting as output of this
        // one.
        pixels.fill(untouched);
        pc::convert_rows(video.data(), band.top, band.bottom, pixels.data(), colours);
        // Rows outside the band are checked too. Columns 0, 13, 26 and 39 leave remainders 0, 1, 2
        // and 3 modulo 4.
        for (int row = 0; row < pc::FRAME_HEIGHT; ++row)
            for (int x = 0; x < pc::FRAME_WIDTH; x += 13) {
                std::uint32_t want =
                    row >= band.first && row < band.last
                        ? colours[static_cast<std::size_t>(pc::frame_pixel(video.data(), row, x))]
                        : untouched;
                // ASSERT ends the test at the first wrong pixel, where EXPECT would report
                // thousands.
                ASSERT_EQ(pixels[static_cast<std::size_t>(row * pc::FRAME_WIDTH + x)], want)
                    << band.top << ".." << band.bottom << " row " << row << " x " << x;
            }
    }
}

}  // namespace
