// SPDX-License-Identifier: GPL-3.0-or-later
// The frame of the CGA's mode 4: 320 x 200 pixels of two bits, four to a byte
// with the leftmost in the high bits, 80 bytes a row; the even rows lie in the
// first bank of 8192 bytes and the odd rows in the second. Everything that
// reads or writes the frame finds its bytes here.
#pragma once

#include <cstdint>

namespace pc {

constexpr int FRAME_WIDTH = 320, FRAME_HEIGHT = 200;
constexpr int FRAME_ROW_BYTES = FRAME_WIDTH / 4;
constexpr int FRAME_BANK_BYTES = 8192;
constexpr int FRAME_BYTES = 2 * FRAME_BANK_BYTES;

// Where a pixel row starts in the frame.
constexpr int frame_row_offset(int row) {
    return FRAME_ROW_BYTES * (row / 2) + FRAME_BANK_BYTES * (row % 2);
}

// Pixel p (0 to 3, leftmost first) of a frame byte: its colour number.
constexpr int byte_pixel(std::uint8_t byte, int p) {
    return byte >> (6 - 2 * p) & 3;
}

// The colour number of pixel (row, x); both must lie inside the frame.
constexpr int frame_pixel(const std::uint8_t* video, int row, int x) {
    return byte_pixel(video[frame_row_offset(row) + x / 4], x % 4);
}

// The mode's palette as 0xRRGGBB: black, cyan, magenta, white.
constexpr std::uint32_t PALETTE_RGB[4] = {0x000000, 0x55FFFF, 0xFF55FF, 0xFFFFFF};

}  // namespace pc
