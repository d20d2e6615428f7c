// The frame buffer as 320 x 200 true-colour pixels for the page's canvas, one a
// screen pixel, in the byte order the caller's display wants (the colours are passed in).
#pragma once

#include <array>
#include <cstdint>

#include "platform/cga.h"

namespace pc {

using FrameColours = std::array<std::uint32_t, 4>;

// Words whose bytes in memory (little-endian) are R, G, B, A: a canvas's ImageData.
constexpr std::uint32_t rgba_bytes(std::uint32_t rgb) {
    return 0xFF000000u | (rgb & 0x00FF00u) | (rgb >> 16) | ((rgb & 0xFFu) << 16);
}
constexpr FrameColours RGBA_BYTE_COLOURS = {rgba_bytes(PALETTE_RGB[0]), rgba_bytes(PALETTE_RGB[1]),
                                            rgba_bytes(PALETTE_RGB[2]), rgba_bytes(PALETTE_RGB[3])};

// Decodes the two interleaved banks of mode 4 into FRAME_WIDTH x FRAME_HEIGHT
// pixels, top row first.
void convert_frame(const std::uint8_t* video, std::uint32_t* pixels, const FrameColours& colours);

}  // namespace pc
