// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the live screen in tests: the small-font text at a place, and the
// colour of a cell, from the headless machine's video memory.
#pragma once

#include <string>

namespace qc_test {

// length characters at pixel row row, column col ('?' where no glyph is).
std::string text_at(int row, int col, int length);

// The colour 0..3 of the cell when all its pixels have it, else -1.
int cell_colour(int row, int col);

}  // namespace qc_test
