// SPDX-License-Identifier: GPL-3.0-or-later
// The frame-buffer primitives: layout, fills, XOR, scroll and clipping.
#include <gtest/gtest.h>

#include "device/screen_fixture.h"

namespace {

// Draws with the frame-buffer primitives and reads the result back as whole snapshots, cells or
// single pixels. A cell is eight pixels wide and takes two bytes, two bits to a pixel, so a row
// has 40 cells in 80 bytes; row and column ranges include both ends. Each Screen test starts on a
// fresh machine, so what it finds in video memory is its own work. The last test measures virtual
// time instead of pixels.
TEST(RowOffset, BanksInterleaveEvenAndOddRows) {
    // Even rows lie in the first bank and odd rows 8192 bytes further on. Row 199 is the hundredth
    // odd row: 8192 + 99 * 80 = 16112.
    const struct {
        int row, offset;
    } cases[] = {{0, 0}, {1, 8192}, {2, 80}, {3, 8272}, {198, 7920}, {199, 16112}};
    for (const auto& c : cases) {
        EXPECT_EQ(row_offset(c.row), c.offset) << c.row;
    }
}

TEST(ExpandPattern, FirstCellByteInTheLowByte) {
    const struct {
        std::uint8_t pattern;
        std::uint16_t cell;
    } cases[] = {{0x7E, 0xFC3F}, {0x07, 0x3F00}, {0xE0, 0x00FC},
                 {0xFF, 0xFFFF}, {0x00, 0x0000}, {0x81, 0x03C0}};
    for (const auto& c : cases) {
        EXPECT_EQ(expand_pattern(c.pattern), c.cell) << int(c.pattern);
    }
}

using Screen = ScreenTest;

TEST_F(Screen, SetGraphicsModeClearsAndSetsOnlyTheVideoModeBits) {
    for (std::uint16_t before :
         {std::uint16_t(0x0000), std::uint16_t(0xFFFF), std::uint16_t(0x0010)}) {
        // Fills the screen again in every round, so that the clearing has something to remove each
        // time.
        fill_rect(0, 199, 0, 39, 3);
        pc::equipment_word() = before;
        set_graphics_mode();
        // Only the two bits of 0x30 may change, and they end as 0x20: 0xFFFF becomes 0xFFEF and
        // 0x0010 becomes 0x0020.
        EXPECT_EQ(pc::equipment_word(), std::uint16_t((before & ~0x30) | 0x20)) << before;
        EXPECT_EQ(snapshot(), std::vector<std::uint8_t>(pc::VIDEO_BYTES, 0));
    }
}

TEST_F(Screen, SingleCellFillChangesExactlyItsEightPixels) {
    fill_rect(5, 5, 3, 3, 2);
    std::vector<std::uint8_t> expected(pc::VIDEO_BYTES, 0);
    // Cell 3 starts at byte 6 of its row, and four pixels of colour 2, binary 10, make 0xAA.
    expected[row_offset(5) + 6] = 0xAA;
    expected[row_offset(5) + 7] = 0xAA;
    EXPECT_EQ(snapshot(), expected);
    EXPECT_EQ(get_cell(5, 3), 0xAAAA);
}

TEST_F(Screen, ClearScreenLeavesRows192Up) {
    fill_rect(0, 199, 0, 39, 1);
    clear_screen();
    for (int row = 0; row < 200; ++row) {
        for (int col = 0; col < 40; ++col) {
            ASSERT_EQ(get_cell(row, col), row < 192 ? 0 : 0x5555) << row << "," << col;
        }
    }
}

TEST_F(Screen, PatternFillsMatchColourFills) {
    const struct {
        std::uint8_t pattern;
        int colour;
    } cases[] = {{0x00, 0}, {0xFF, 3}};
    for (const auto& c : cases) {
        fill_rect(0, 199, 0, 39, 1);
        fill_rect(10, 20, 4, 9, c.colour);
        const auto by_colour = snapshot();
        // The same background is laid under both fills, so a difference outside the rectangle
        // would show as well. It also proves that pattern 0x00 paints colour 0 and does not leave
        // the old pixels.
        fill_rect(0, 199, 0, 39, 1);
        fill_pattern(10, 20, 4, 9, c.pattern);
        EXPECT_EQ(snapshot(), by_colour) << int(c.pattern);
    }
}

TEST_F(Screen, XorInvertsMarkedPixelsAndTwiceRestores) {
    for (int colour = 0; colour < 4; ++colour) {
        fill_rect(0, 0, colour, colour, colour);
    }
    const auto before = snapshot();
    xor_pattern(0, 0, 0, 3, 0xFF);
    for (int colour = 0; colour < 4; ++colour) {
        // XOR with binary 11 flips both bits of a pixel, which turns colour c into 3 - c; 8 *
        // colour is the first pixel of that cell.
        EXPECT_EQ(pixel(0, 8 * colour), 3 - colour) << colour;
    }
    xor_pattern(0, 0, 0, 3, 0xFF);
    EXPECT_EQ(snapshot(), before);

    fill_rect(7, 7, 2, 2, 2);
    // 0x07 and 0xE0 have no bit in common, so applying them one after the other must equal a
    // single 0xE7.
    xor_pattern(7, 7, 2, 2, 0x07);
    xor_pattern(7, 7, 2, 2, 0xE0);
    const auto in_two = snapshot();
    fill_rect(7, 7, 2, 2, 2);
    xor_pattern(7, 7, 2, 2, 0xE7);
    EXPECT_EQ(snapshot(), in_two);
    EXPECT_EQ(pixel(7, 16), 1);  // colour 2 under a marked pixel
    EXPECT_EQ(pixel(7, 19), 2);  // unmarked
}

TEST_F(Screen, ScrollDownOneMovesRowsAndKeepsTheTopRow) {
    std::uint8_t* v = pc::video_memory();
    for (int row = 0; row < 200; ++row) {
        for (int k = 0; k < 80; ++k) {
            // Every row gets its own value from 1 to 200, which fits a byte and never equals
            // cleared memory, so each row can be traced after the scroll.
            v[row_offset(row) + k] = std::uint8_t(row + 1);
        }
    }
    scroll_down_one(0, 175, 0, 39);
    for (int row = 0; row < 200; ++row) {
        const int from = row >= 1 && row <= 175 ? row - 1 : row;
        ASSERT_EQ(get_cell(row, 0), (from + 1) * 0x0101) << row;
        ASSERT_EQ(get_cell(row, 39), (from + 1) * 0x0101) << row;
    }
    // A narrow band moves only its own columns.
    scroll_down_one(100, 110, 5, 6);
    // Column 4 was left out of the second scroll, so its row 109 still shows what column 5 held
    // there before the move.
    EXPECT_EQ(get_cell(110, 5), get_cell(109, 4));
    EXPECT_EQ(get_cell(110, 4), 110 * 0x0101);
    EXPECT_EQ(get_cell(110, 7), 110 * 0x0101);
}

TEST_F(Screen, EveryOperationStaysOnTheScreen) {
    fill_rect(-5, 250, -3, 60, 3);
    // 0x0F expands to 0xFF00, which turns the 0xFFFF of colour 3 into 0x00FF. The scroll below
    // copies row 198 onto 199, and as both were XORed the value stays.
    xor_pattern(190, 400, 30, 45, 0x0F);
    fill_pattern(-100, -1, 0, 39, 0xFF);
    scroll_down_one(150, 300, -10, 50);
    put_cell(200, 0, 0xFFFF);
    put_cell(-1, 0, 0xFFFF);
    put_cell(0, 40, 0xFFFF);
    put_cell(0, -1, 0xFFFF);
    EXPECT_TRUE(bank_gaps_clear());
    EXPECT_EQ(get_cell(199, 39), 0x00FF);  // 0x0F expanded, XORed into colour 3
    EXPECT_EQ(get_cell(200, 0), 0);
    EXPECT_EQ(get_cell(0, -1), 0);
}

TEST_F(Screen, ChargesTimeForTheCellsItWritesOrCopies) {
    auto cost = [](auto operation) {
        const long long before = pc::testing::virtual_us();
        operation();
        return pc::testing::virtual_us() - before;
    };
    const long long one = cost([] { fill_rect(0, 0, 0, 0, 1); });
    EXPECT_GT(one, 0);
    // Cost is counted in cells: 4 rows by 5 columns here, 10 moved rows by 2 columns for the
    // scroll, and after clipping rows 198 and 199 by columns 38 and 39, which is 4.
    EXPECT_EQ(cost([] { xor_pattern(0, 3, 0, 4, 0xFF); }), 20 * one);
    EXPECT_EQ(cost([] { scroll_down_one(0, 10, 0, 1); }), 20 * one);      // ten rows moved
    EXPECT_EQ(cost([] { fill_pattern(198, 250, 38, 50, 0); }), 4 * one);  // clipped
    EXPECT_EQ(cost([] { put_cell(3, 3, 0); }), one);
}

}  // namespace
