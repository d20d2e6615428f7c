// SPDX-License-Identifier: GPL-3.0-or-later
#include "font-builder/preview.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace font_builder {

namespace {

// Draws both fonts onto a 320 x 200 sheet in memory, then enlarges the sheet into a PNG.
// write_preview fills one Sheet through its glyph and text methods, whose pixels all pass through
// set(), and hands it to save_png once the drawing is done. Rows count pixels but columns count
// steps of eight pixels, so the sheet is 40 columns wide. The offsets and bit order used here must
// match those with which the fonts were packed.
constexpr int WIDTH = 320;
constexpr int HEIGHT = 200;
constexpr int SCALE_X = 5;
constexpr int SCALE_Y = 6;

struct Sheet {
    std::vector<std::uint8_t> pixels = std::vector<std::uint8_t>(WIDTH * HEIGHT);

    void set(int x, int y) {
        // Pixels off the sheet are dropped, so a line that is too long is cut at the edge instead
        // of running on into the next pixel row.
        if (x >= 0 && x < WIDTH && y >= 0 && y < HEIGHT) {
            pixels[y * WIDTH + x] = 3;
        }
    }
    void small_glyph(const SmallFont& font, int code, int row, int col) {
        for (int r = 0; r < 8; ++r) {
            for (int b = 0; b < 8; ++b) {
                if (font[8 * code + r] & (0x80 >> b)) {
                    set(8 * col + b, row + r);
                }
            }
        }
    }
    // Draws a large glyph and returns the columns it takes.
    int large_glyph(const LargeFont& font, char ch, int row, int col) {
        const char* at = std::strchr(LARGE_ALPHABET, ch);
        // strchr finds the terminator when ch is 0, so that case needs its own test. A character
        // outside the alphabet draws nothing but still moves the text on by a wide glyph's two
        // columns.
        if (!ch || !at) {
            return 2;
        }
        const int index = int(at - LARGE_ALPHABET);
        const int width = is_narrow_glyph(ch) ? 8 : 16;
        for (int r = 0; r < 16; ++r) {
            // The low byte comes first and bit 15 is leftmost. A narrow glyph sits in the high
            // byte, so the eight tests from 0x8000 down to 0x0100 cover it.
            const int bits = font[32 * index + 2 * r] | font[32 * index + 2 * r + 1] << 8;
            for (int b = 0; b < width; ++b) {
                if (bits & (0x8000 >> b)) {
                    set(8 * col + b, row + r);
                }
            }
        }
        return width / 8;
    }
    void large_text(const LargeFont& font, const char* s, int row, int col) {
        for (; *s; ++s) {
            col += large_glyph(font, *s, row, col);
        }
    }
    void small_text(const SmallFont& font, const char* s, int row, int col) {
        for (; *s; ++s) {
            small_glyph(font, *s & 0x7F, row, col++);
        }
    }
};

void save_png(const std::string& path, const Sheet& sheet) {
    static const std::uint8_t PALETTE[4][3] = {
        {0, 0, 0}, {0x55, 0xFF, 0xFF}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0xFF}};
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        throw std::runtime_error("cannot write " + path);
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back to this point, so the file and its structures are
    // released here before the exception leaves.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        throw std::runtime_error("cannot write " + path);
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, WIDTH * SCALE_X, HEIGHT * SCALE_Y, 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<std::uint8_t> line(WIDTH * SCALE_X * 3);
    for (int y = 0; y < HEIGHT * SCALE_Y; ++y) {
        for (int x = 0; x < WIDTH * SCALE_X; ++x) {
            // Output pixel (7, 13) shows sheet pixel (7 / 5, 13 / 6) = (1, 2), which is
            // pixels[641].
            std::memcpy(&line[3 * x], PALETTE[sheet.pixels[(y / SCALE_Y) * WIDTH + x / SCALE_X]],
                        3);
        }
        png_write_row(png, line.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
}

}  // namespace

void write_preview(const std::string& path, const SmallFont& small, const LargeFont& large) {
    Sheet sheet;
    for (int code = 0; code < 128; ++code) {
        sheet.small_glyph(small, code, 4 + 10 * (code / 32), 4 + code % 32);
    }
    const int count = int(std::strlen(LARGE_ALPHABET));
    for (int i = 0; i < count; ++i) {
        // Every glyph in a two-column slot, so that narrow ones show their fit.
        sheet.large_glyph(large, LARGE_ALPHABET[i], 50 + 20 * (i / 20), 2 * (i % 20));
    }
    // Nineteen characters of at most two columns, from column 1, end within the 40.
    sheet.large_text(large, "Solve: 3x+12=2(x-1)", 136, 1);
    sheet.large_text(large, "Jill's [a|b] !$#@%<>", 156, 1);
    sheet.small_text(small, "Type your answer, then press Enter.", 178, 1);
    sheet.small_text(small, "x^2 + 3x - 10 = 0?  {q} ~ (a/b) gjpqy", 188, 1);
    save_png(path, sheet);
}

}  // namespace font_builder
