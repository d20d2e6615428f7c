// The 320 x 200 four-colour screen: pixel rows 0..199, columns 0..39 of eight
// pixels; a cell is the eight pixels of one column in one row.
#pragma once

#include <cstdint>

constexpr int SCREEN_ROWS = 200;
constexpr int SCREEN_COLUMNS = 40;

extern const std::uint8_t COLOUR_BYTES[4];

void set_graphics_mode();
int row_offset(int row);
// The cell's two bytes for a pattern: the first (left four pixels) in the low byte.
std::uint16_t expand_pattern(std::uint8_t pattern);
// Cell access for glyph and sprite drawing; cells off the screen are ignored.
void put_cell(int row, int column, std::uint16_t cell);
std::uint16_t get_cell(int row, int column);

void fill_rect(int top, int bottom, int left, int right, int colour);
void fill_pattern(int top, int bottom, int left, int right, std::uint8_t pattern);
void xor_pattern(int top, int bottom, int left, int right, std::uint8_t pattern);
void scroll_down_one(int top, int bottom, int left, int right);
void clear_screen();
