// SPDX-License-Identifier: GPL-3.0-or-later
// The frame buffer as 320 x 200 true-colour pixels for the page's canvas, one a
// screen pixel, in the byte order the caller's display wants (the colours are passed in).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/hardware/cga.h"

namespace pc {

using FrameColours = std::array<std::uint32_t, 4>;

// Words whose bytes in memory (little-endian) are R, G, B, A: a canvas's ImageData.
constexpr std::uint32_t rgba_bytes(std::uint32_t rgb) {
    return 0xFF000000u | (rgb & 0x00FF00u) | (rgb >> 16) | ((rgb & 0xFFu) << 16);
}
constexpr FrameColours RGBA_BYTE_COLOURS = {rgba_bytes(PALETTE_RGB[0]), rgba_bytes(PALETTE_RGB[1]),
                                            rgba_bytes(PALETTE_RGB[2]), rgba_bytes(PALETTE_RGB[3])};

// Decodes the rows from top up to bottom of the two interleaved banks of mode 4
// into FRAME_WIDTH x FRAME_HEIGHT pixels, top row first; the other rows of
// pixels are left as they are.
void convert_rows(const std::uint8_t* video, int top, int bottom, std::uint32_t* pixels,
                  const FrameColours& colours);

// Whether the first bytes (a multiple of 8) of a and b differ. It goes a word at
// a time: the page's C library compares byte by byte, and the backend looks
// for a change in the whole frame hundreds of times a second.
bool bytes_differ(const std::uint8_t* a, const std::uint8_t* b, std::size_t bytes);

}  // namespace pc
