// SPDX-License-Identifier: GPL-3.0-or-later
// The frame-buffer primitives every screen, glyph and animation is drawn with.
// They work in whole cells (eight pixels of one column in one row) in the CGA
// mode 4 layout: even rows in the first bank, odd rows 8192 bytes further on.
#include "device/screen.h"

#include <cstring>

#include "platform/aid.h"
#include "platform/pc.h"

const std::uint8_t COLOUR_BYTES[4] = {0x00, 0x55, 0xAA, 0xFF};

namespace {

constexpr std::uint16_t VIDEO_MODE_FIELD = 0x0030;  // equipment word bits 5-4
constexpr std::uint16_t VIDEO_MODE_80X25_COLOUR = 0x0020;
constexpr int CGA_320X200_FOUR_COLOUR = 4;

// A rectangle of cells cut down to the screen. Callers never draw outside it,
// but a stray row from bad data must not reach past the video memory.
struct Clip {
    int top, bottom, left, right;
    bool empty() const { return top > bottom || left > right; }
    long cells() const { return long(bottom - top + 1) * (right - left + 1); }
};

Clip clip(int top, int bottom, int left, int right) {
    Clip c{top < 0 ? 0 : top, bottom >= SCREEN_ROWS ? SCREEN_ROWS - 1 : bottom, left < 0 ? 0 : left,
           right >= SCREEN_COLUMNS ? SCREEN_COLUMNS - 1 : right};
    return c;
}

bool on_screen(int row, int column) {
    return row >= 0 && row < SCREEN_ROWS && column >= 0 && column < SCREEN_COLUMNS;
}

// Stores the cell into every cell of the rectangle, or XORs it in.
void store_cells(int top, int bottom, int left, int right, std::uint16_t cell, bool xor_in) {
    const Clip c = clip(top, bottom, left, right);
    if (c.empty()) {
        return;
    }
    const std::uint8_t first = cell & 0xFF;
    const std::uint8_t second = cell >> 8;
    std::uint8_t* const video = pc::video_memory();
    for (int row = c.top; row <= c.bottom; ++row) {
        std::uint8_t* p = video + row_offset(row) + 2 * c.left;
        std::uint8_t* const end = video + row_offset(row) + 2 * c.right + 2;
        if (xor_in) {
            for (; p != end; p += 2) {
                p[0] ^= first;
                p[1] ^= second;
            }
        } else {
            for (; p != end; p += 2) {
                p[0] = first;
                p[1] = second;
            }
        }
    }
    pc::screen_work(c.cells());
}

}  // namespace

void set_graphics_mode() {
    std::uint16_t& equipment = pc::equipment_word();
    equipment = std::uint16_t((equipment & ~VIDEO_MODE_FIELD) | VIDEO_MODE_80X25_COLOUR);
    pc::set_video_mode(CGA_320X200_FOUR_COLOUR);
}

int row_offset(int row) {
    return pc::frame_row_offset(row);
}

std::uint16_t expand_pattern(std::uint8_t pattern) {
    // Each pattern bit becomes a two-bit pixel, bit 7 the leftmost; the left
    // four pixels make the cell's first byte, kept in the low byte.
    std::uint16_t bits = 0;
    for (int b = 7; b >= 0; --b) {
        bits = std::uint16_t(bits << 2);
        if (pattern & (1 << b)) {
            bits |= 3;
        }
    }
    return std::uint16_t((bits >> 8) | ((bits & 0xFF) << 8));
}

void put_cell(int row, int column, std::uint16_t cell) {
    if (!on_screen(row, column)) {
        return;
    }
    std::uint8_t* p = pc::video_memory() + row_offset(row) + 2 * column;
    p[0] = cell & 0xFF;
    p[1] = cell >> 8;
    pc::screen_work(1);
}

std::uint16_t get_cell(int row, int column) {
    if (!on_screen(row, column)) {
        return 0;
    }
    const std::uint8_t* p = pc::video_memory() + row_offset(row) + 2 * column;
    return std::uint16_t(p[0] | (p[1] << 8));
}

void fill_rect(int top, int bottom, int left, int right, int colour) {
    const std::uint8_t b = COLOUR_BYTES[colour & 3];
    store_cells(top, bottom, left, right, std::uint16_t(b | (b << 8)), false);
    aid::cleared(top, bottom, left, right);
}

void fill_pattern(int top, int bottom, int left, int right, std::uint8_t pattern) {
    store_cells(top, bottom, left, right, expand_pattern(pattern), false);
    // A pattern over one pixel row is a line drawn (a fraction's bar), not a
    // place painted over.
    if (bottom > top || pattern == 0)
        aid::cleared(top, bottom, left, right);
}

void xor_pattern(int top, int bottom, int left, int right, std::uint8_t pattern) {
    store_cells(top, bottom, left, right, expand_pattern(pattern), true);
}

void scroll_down_one(int top, int bottom, int left, int right) {
    // Bottom up, so that each row is copied before it is overwritten.
    const Clip c = clip(top, bottom, left, right);
    if (c.top >= c.bottom || c.left > c.right) {
        return;
    }
    std::uint8_t* const video = pc::video_memory();
    const int bytes = 2 * (c.right - c.left + 1);
    for (int row = c.bottom; row > c.top; --row) {
        std::memcpy(video + row_offset(row) + 2 * c.left, video + row_offset(row - 1) + 2 * c.left,
                    bytes);
    }
    pc::screen_work(long(c.bottom - c.top) * (c.right - c.left + 1));
}

void clear_screen() {
    fill_rect(0, 191, 0, SCREEN_COLUMNS - 1, 0);
}
