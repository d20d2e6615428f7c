// SPDX-License-Identifier: GPL-3.0-or-later
// Screenshots: the frame buffer as a 320 x 200 PNG, one image pixel a screen
// pixel, in the mode's palette.
#pragma once

#include <cstdint>
#include <string>

namespace pc {

// False when the file cannot be written.
bool save_png(const std::string& path, const std::uint8_t* video);

}  // namespace pc
