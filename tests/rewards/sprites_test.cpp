// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewards/sprites.h"

#include <gtest/gtest.h>

#include "animation_support.h"
#include "device/screen.h"
#include "rewards/burst_frames.h"
#include "rewards/figure_frames.h"
#include "support/headless.h"

namespace {

// Draws a small two-run sprite over a screen of colour 2 and compares the cells with values worked
// out by hand, then checks the frame tables themselves. expect_runs walks one frame's runs against
// a list of shapes up to the closing null pointer. The last test looks at the pixels of the
// figure, two bits each.
constexpr std::uint16_t MAGENTA_CELL = 0xAAAA;

TEST(DrawSprite, CopiesEachRunAtItsOffsetAndLeavesTheRestAlone) {
    // Two runs; the second overlaps the first in one cell and wins there.
    static constexpr auto FIRST = make_run<2, 2>(1, 3,
                                                 "wc.mwwcm........"
                                                 "....cccc.w.w.w.w");
    static constexpr auto SECOND = make_run<1, 3>(2, 4,
                                                  "mmmmwwww"
                                                  "........"
                                                  "w......w");
    static constexpr const SpriteRun* SPRITE[] = {FIRST.bytes, SECOND.bytes, nullptr};
    qc_test::run_headless({}, [] {
        set_graphics_mode();
        fill_rect(0, 199, 0, 39, 2);
        draw_sprite(SPRITE, 50, 10);
        // Pixels 3,1,0,2 | 3,3,1,2: the first byte holds the left four, leftmost high.
        EXPECT_EQ(get_cell(53, 11), 0xF6D2);
        // This is the shared cell: mmmmwwww gives bytes 0xAA and 0xFF, where the first run alone
        // would have left 0x3333.
        EXPECT_EQ(get_cell(54, 12), 0xFFAA);
        EXPECT_EQ(get_cell(54, 11), 0x5500);
        EXPECT_EQ(get_cell(55, 12), 0x0000);
        EXPECT_EQ(get_cell(56, 12), 0x03C0);
        for (int row = 0; row < SCREEN_ROWS; ++row) {
            for (int col = 0; col < SCREEN_COLUMNS; ++col) {
                bool first = row >= 53 && row <= 54 && col >= 11 && col <= 12;
                bool second = row >= 54 && row <= 56 && col == 12;
                if (!first && !second) {
                    ASSERT_EQ(get_cell(row, col), MAGENTA_CELL) << row << "," << col;
                }
            }
        }
        // Colour 0 in a run is drawn like the others, so it replaces the magenta.
        EXPECT_EQ(get_cell(53, 12), 0x0000);
        // SPRITE + 1 is a sprite of the second run alone; the full sprite would not match, since
        // the first run lost a cell.
        EXPECT_TRUE(qc_test::shows_sprite(qc_test::current_screen(), SPRITE + 1, 50, 10));
    });
}

struct RunShape {
    int width, height, dx, dy;
};

void expect_runs(Sprite sprite, std::initializer_list<RunShape> shapes, int frame) {
    for (const RunShape& shape : shapes) {
        // A missing run leaves this function before the null pointer is read; the check after the
        // loop catches a surplus run.
        ASSERT_NE(*sprite, nullptr) << "frame " << frame;
        const SpriteRun* run = *sprite++;
        EXPECT_EQ(run[0], shape.width) << "frame " << frame;
        EXPECT_EQ(run[1], shape.height) << "frame " << frame;
        EXPECT_EQ(run[2], shape.dx) << "frame " << frame;
        EXPECT_EQ(run[3], shape.dy) << "frame " << frame;
    }
    EXPECT_EQ(*sprite, nullptr) << "frame " << frame;
}

TEST(SpriteTables, RunsHaveTheSizesAndOffsetsOfTheirFrames) {
    const RunShape blank{1, 24, 0, 0};
    const std::initializer_list<RunShape> figure[10] = {
        {blank, {2, 24, 1, 0}}, {blank, {2, 24, 1, 0}}, {blank, {3, 24, 1, 0}}, {{3, 24, 0, 0}},
        {{1, 8, 2, 8}},         {{1, 16, 2, 0}},        {{1, 16, 2, 0}},        {{1, 8, 2, 0}},
        {{1, 8, 2, 0}},         {{2, 8, 2, 0}}};
    for (int f = 0; f < 10; ++f)
        expect_runs(FIGURE_FRAMES[f], figure[f], f);
    const RunShape burst[6] = {{4, 24, 3, 20}, {6, 36, 2, 13}, {8, 47, 1, 8},
                               {8, 47, 1, 8},  {8, 47, 1, 8},  {6, 36, 2, 13}};
    // Burst frames are reported as 10 to 15 to tell them from figure frames 0 to 9.
    for (int f = 0; f < 6; ++f)
        expect_runs(BURST_FRAMES[f], {burst[f]}, 10 + f);
    // The walking poses share one blank run, which is all colour 0.
    EXPECT_EQ(FIGURE_FRAMES[0][0], FIGURE_FRAMES[1][0]);
    EXPECT_EQ(FIGURE_FRAMES[0][0], FIGURE_FRAMES[2][0]);
    // The blank run is 1 cell by 24 rows, so 48 bytes.
    for (int i = 0; i < 48; ++i)
        ASSERT_EQ(FIGURE_FRAMES[0][0][RUN_HEADER_BYTES + i], 0);
}

TEST(SpriteTables, TheFigureIsWhiteOnBlack) {
    for (int f = 0; f < 10; ++f) {
        for (Sprite s = FIGURE_FRAMES[f]; *s != nullptr; ++s) {
            int bytes = 2 * (*s)[0] * (*s)[1];
            for (int i = 0; i < bytes; ++i) {
                for (int shift = 0; shift < 8; shift += 2) {
                    // For example, 0xC3 splits into 3, 0, 0, 3 and passes, while 0x40 holds a
                    // pixel of colour 1 and fails.
                    int pixel = (*s)[RUN_HEADER_BYTES + i] >> shift & 3;
                    ASSERT_TRUE(pixel == 0 || pixel == 3) << "frame " << f << " byte " << i;
                }
            }
        }
    }
}

}  // namespace
