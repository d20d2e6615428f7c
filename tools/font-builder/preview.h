// SPDX-License-Identifier: GPL-3.0-or-later
// A picture of both fonts as the program's screen shows them, to judge the
// designs by eye.
#pragma once

#include <string>

#include "font-builder/font_design.h"

namespace font_builder {

// Draws every glyph of both fonts and a few sample lines onto a 320 x 200
// screen, and saves it as a PNG with the screen's 4:3 shape (each pixel five
// wide and six high). Throws std::runtime_error when the file cannot be written.
void write_preview(const std::string& path, const SmallFont& small, const LargeFont& large);

}  // namespace font_builder
