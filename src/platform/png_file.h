// Screenshots: the frame buffer as a 320 x 200 PNG, one image pixel a screen
// pixel, in the mode's palette (black, cyan, magenta, white).
#pragma once

#include <cstdint>
#include <string>

namespace pc {

constexpr std::uint32_t PALETTE_RGB[4] = {0x000000, 0x55FFFF, 0xFF55FF, 0xFFFFFF};

// False when the file cannot be written.
bool save_png(const std::string& path, const std::uint8_t* video);

}  // namespace pc
