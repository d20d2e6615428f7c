// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/frame_pixels.h"

#include <algorithm>
#include <cstring>

namespace pc {

// Turns frame bytes into canvas pixels and tells whether bytes changed: the backend finds the
// changed band of rows with bytes_differ, then hands that band to convert_rows, which looks each
// byte up in a table built from the caller's colours.
void convert_rows(const std::uint8_t* video, int top, int bottom, std::uint32_t* pixels,
                  const FrameColours& colours) {
    // The four pixels of every byte value, so each byte is one copy.
    std::array<std::array<std::uint32_t, 4>, 256> quads;
    for (std::size_t byte = 0; byte < quads.size(); ++byte)
        for (std::size_t i = 0; i < 4; ++i)
            quads[byte][i] =
                colours[byte_pixel(static_cast<std::uint8_t>(byte), static_cast<int>(i))];
    // Rows outside the frame are cut off, and an empty band writes nothing.
    for (int row = std::max(top, 0); row < std::min(bottom, FRAME_HEIGHT); ++row) {
        const std::uint8_t* line = video + frame_row_offset(row);
        std::uint32_t* out = pixels + row * FRAME_WIDTH;
        for (int byte = 0; byte < FRAME_ROW_BYTES; ++byte, out += 4)
            std::memcpy(out, quads[line[byte]].data(), 4 * sizeof(std::uint32_t));
    }
}

bool bytes_differ(const std::uint8_t* a, const std::uint8_t* b, std::size_t bytes) {
    std::uint64_t differ = 0;
    // A tail shorter than 8 bytes would go uncompared; memcpy reads the words at any alignment.
    for (std::size_t at = 0; at + 8 <= bytes; at += 8) {
        std::uint64_t x = 0, y = 0;
        std::memcpy(&x, a + at, 8);
        std::memcpy(&y, b + at, 8);
        differ |= x ^ y;
    }
    return differ != 0;
}

}  // namespace pc
