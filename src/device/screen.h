// SPDX-License-Identifier: GPL-3.0-or-later
// The 320 x 200 four-colour screen: pixel rows 0..199, columns 0..39 of eight
// pixels; a cell is the eight pixels of one column in one row.
#pragma once

#include <cstdint>

constexpr int SCREEN_ROWS = 200;
constexpr int SCREEN_COLUMNS = 40;

extern const std::uint8_t COLOUR_BYTES[4];

// The 320 x 200 four-colour mode, the screen cleared, as the BIOS sets it.
void set_graphics_mode();
// Where pixel row row starts in the video memory.
int row_offset(int row);
// The cell's two bytes for a pattern: the first (left four pixels) in the low byte.
std::uint16_t expand_pattern(std::uint8_t pattern);
// Cell access for glyph and sprite drawing; cells off the screen are ignored.
void put_cell(int row, int column, std::uint16_t cell);
std::uint16_t get_cell(int row, int column);

// The rectangles below take pixel rows top..bottom and cells left..right, both
// ends included, cut down to the screen.
// Every cell in one colour, 0..3.
void fill_rect(int top, int bottom, int left, int right, int colour);
// Every cell the pattern's eight pixels: a set bit white, a clear one black.
void fill_pattern(int top, int bottom, int left, int right, std::uint8_t pattern);
// Every cell's pixels under the pattern's set bits inverted (twice, and they are back).
void xor_pattern(int top, int bottom, int left, int right, std::uint8_t pattern);
// Each row moves one down, the bottom row lost and the top row left as it was.
void scroll_down_one(int top, int bottom, int left, int right);
// Pixel rows 0..191 black across the screen; rows 192..199 stay as they are.
void clear_screen();
