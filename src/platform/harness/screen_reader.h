// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the screen back: finds small-font text in the frame buffer, at any pixel
// row and in any column, normal (white on black) or inverse, and tells the
// colours of pixels and cells. Screenshots' text files and the tests use it to
// say "row 183, column 12 reads Congratulations!".
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace pc {

constexpr int FONT_BYTES = 1024;  // 128 glyphs of eight rows

struct TextRun {
    int row = 0, col = 0;  // pixel row of the glyphs' top, column of the first
    std::string text;
};

class ScreenReader {
  public:
    // font: the 1024 bytes of the small font (glyph n at byte 8n).
    explicit ScreenReader(const std::uint8_t* font);

    // The character (32..126) drawn at rows row..row+7 of column col, with 0x80
    // added when it is drawn inverse, or -1 when the cells hold no glyph.
    int char_at(const std::uint8_t* video, int row, int col) const;

    // length characters from (row, col); '?' where no glyph is found.
    std::string text_at(const std::uint8_t* video, int row, int col, int length) const;

    // Every run of text on the screen, top to bottom, left to right: where runs
    // would overlap, the one with more characters wins, so a glyph is read at its
    // own row and not at a row where a shifted piece of it looks like another.
    std::vector<TextRun> runs(const std::uint8_t* video) const;

  private:
    std::unordered_map<std::uint64_t, int> glyphs_;  // eight pattern rows -> code
};

// The colour 0..3 of pixel x (0..319) of a row; -1 off the screen.
int pixel_colour(const std::uint8_t* video, int row, int x);

// The colour of a cell when all its eight pixels have it, else -1.
int cell_colour(const std::uint8_t* video, int row, int col);

}  // namespace pc
