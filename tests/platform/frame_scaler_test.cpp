// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/frame_scaler.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// Checks the scaler that turns 320 by 200 CGA memory into 32-bit window pixels, and the rectangle
// it reports as redrawn. put_cell writes two bytes, which are eight pixels: even rows lie from
// offset 0, odd rows from 8192, 80 bytes a row, so row 7, column 3 is at 240 + 8192 + 6 = 8438.
// Each test calls resize before its first update.
void put_cell(std::array<std::uint8_t, 16384>& video, int row, int col, std::uint8_t a,
              std::uint8_t b) {
    int at = 80 * (row / 2) + 8192 * (row % 2) + 2 * col;
    video[static_cast<std::size_t>(at)] = a;
    video[static_cast<std::size_t>(at + 1)] = b;
}

TEST(FrameScaler, AtOneToOneEveryPixelKeepsItsColour) {
    std::array<std::uint8_t, 16384> video{};
    put_cell(video, 7, 3, 0x1B, 0xE4);  // pixels 0 1 2 3 3 2 1 0
    pc::FrameScaler scaler;
    scaler.resize(320, 200);
    scaler.update(video.data());
    const std::uint32_t expected[8] = {0xFF000000, 0xFF55FFFF, 0xFFFF55FF, 0xFFFFFFFF,
                                       0xFFFFFFFF, 0xFFFF55FF, 0xFF55FFFF, 0xFF000000};
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(scaler.pixels()[7 * 320 + 24 + x], expected[x]) << x;
    EXPECT_EQ(scaler.pixels()[8 * 320 + 24 + 3], 0xFF000000u);
}

TEST(FrameScaler, OnlyWhatChangedIsDrawnAgain) {
    std::array<std::uint8_t, 16384> video{};
    pc::FrameScaler scaler;
    scaler.resize(960, 720);
    pc::PixelRect first = scaler.update(video.data());
    EXPECT_EQ(first.w, 960);
    EXPECT_EQ(first.h, 720);
    // The same memory again gives an empty rectangle.
    EXPECT_EQ(scaler.update(video.data()).w, 0);

    put_cell(video, 100, 20, 0xFF, 0xFF);  // one white cell: pixels 160..167 of row 100
    pc::PixelRect changed = scaler.update(video.data());
    // 3 window pixels a screen pixel across, 3.6 down
    EXPECT_GE(changed.x, 478);
    EXPECT_LE(changed.x, 480);
    EXPECT_GE(changed.x + changed.w, 504);
    EXPECT_LE(changed.x + changed.w, 506);
    EXPECT_GE(changed.y, 358);
    EXPECT_LE(changed.y + changed.h, 366);
    // Window row 362 lies in screen row 100 (360 to 363.6); 490 / 3 is pixel 163, in the cell, and
    // 470 / 3 is 156, left of it.
    EXPECT_EQ(scaler.pixels()[362 * 960 + 490], 0xFFFFFFFFu);
    EXPECT_EQ(scaler.pixels()[362 * 960 + 470], 0xFF000000u);
    EXPECT_EQ(scaler.pixels()[100 * 960 + 490], 0xFF000000u);
}

}  // namespace
