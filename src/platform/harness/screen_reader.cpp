// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/harness/screen_reader.h"

#include <algorithm>

#include "platform/hardware/cga.h"

namespace pc {
namespace {

// Reads text back out of the frame buffer by packing the eight pixel rows of a cell into a 64-bit
// key and looking that key up among the font's glyphs. The constructor fills the table, char_at
// queries it, and text_at and runs both go through char_at, so they agree on what counts as a
// character. runs gathers candidates at each pixel row first and settles overlaps afterwards. The
// colour functions at the end need no font and read the pixels directly.
constexpr int ROWS = FRAME_HEIGHT, COLUMNS = FRAME_ROW_BYTES / 2;  // cells of 8 pixels

int offset(int row, int col) {
    return frame_row_offset(row) + 2 * col;
}

// The one-bit pattern of a cell whose pixels are all 0 or 3, or -1.
int cell_pattern(const std::uint8_t* video, int row, int col) {
    int at = offset(row, col);
    int pattern = 0;
    for (int pixel = 0; pixel < 8; ++pixel) {
        // Four pixels to a byte, so pixel 5 is the second one of the cell's second byte.
        const int value = byte_pixel(video[at + pixel / 4], pixel % 4);
        if (value == 1 || value == 2)
            return -1;
        // The leftmost pixel ends up in bit 7: a row of 3 0 0 0 0 0 0 3 gives 0x81.
        pattern = pattern << 1 | (value == 3);
    }
    return pattern;
}

std::uint64_t glyph_key(const std::uint8_t* rows) {
    std::uint64_t key = 0;
    for (int k = 0; k < 8; ++k)
        key = key << 8 | rows[k];
    return key;
}

}  // namespace

ScreenReader::ScreenReader(const std::uint8_t* font) {
    for (int code = 32; code <= 126; ++code)
        glyphs_.emplace(glyph_key(font + 8 * code), code);  // the first of twins wins
}

int ScreenReader::char_at(const std::uint8_t* video, int row, int col) const {
    // A glyph needs eight rows below its top, so on 200 rows the last usable top is 192.
    if (row < 0 || row + 7 >= ROWS || col < 0 || col >= COLUMNS)
        return -1;
    std::uint8_t rows[8];
    for (int k = 0; k < 8; ++k) {
        int pattern = cell_pattern(video, row + k, col);
        if (pattern < 0)
            return -1;
        rows[k] = static_cast<std::uint8_t>(pattern);
    }
    std::uint64_t key = glyph_key(rows);
    if (auto found = glyphs_.find(key); found != glyphs_.end())
        return found->second;
    // Inverting a cell swaps its 0s and 3s, which flips every bit of the key, so one table serves
    // both forms. The normal form is tried first and wins if both match.
    if (auto found = glyphs_.find(~key); found != glyphs_.end())
        return found->second | 0x80;
    return -1;
}

std::string ScreenReader::text_at(const std::uint8_t* video, int row, int col, int length) const {
    std::string text;
    for (int i = 0; i < length; ++i) {
        int ch = char_at(video, row, col + i);
        text += ch < 0 ? '?' : static_cast<char>(ch & 0x7F);
    }
    return text;
}

std::vector<TextRun> ScreenReader::runs(const std::uint8_t* video) const {
    struct Candidate {
        TextRun run;
        int weight;  // characters other than blanks
    };
    std::vector<Candidate> candidates;
    for (int row = 0; row + 7 < ROWS; ++row) {
        int col = 0;
        while (col < COLUMNS) {
            int start = col;
            std::string text;
            while (col < COLUMNS) {
                int ch = char_at(video, row, col);
                if (ch < 0)
                    break;
                text += static_cast<char>(ch & 0x7F);
                ++col;
            }
            // Blanks at the ends are cut and the column moved to match: two blanks and "AB" read
            // from column 5 become "AB" at column 7.
            std::size_t first = text.find_first_not_of(' ');
            if (first != std::string::npos) {
                std::size_t last = text.find_last_not_of(' ');
                std::string kept = text.substr(first, last - first + 1);
                int weight = static_cast<int>(
                    std::count_if(kept.begin(), kept.end(), [](char c) { return c != ' '; }));
                candidates.push_back({{row, start + static_cast<int>(first), kept}, weight});
            }
            // The cell at start was unreadable and nothing was consumed; without this step the
            // loop would never end.
            if (col == start)
                ++col;
        }
    }
    // Stable, so among equal weights the higher row, then the column further left, keeps its
    // claim.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.weight > b.weight; });
    std::vector<std::uint8_t> taken(ROWS * COLUMNS, 0);
    std::vector<TextRun> result;
    for (const Candidate& c : candidates) {
        int width = static_cast<int>(c.run.text.size());
        bool free = true;
        // One cell already claimed, on any of the eight rows, drops the whole candidate; it is not
        // shortened to fit.
        for (int r = c.run.row; r < c.run.row + 8 && free; ++r)
            for (int k = c.run.col; k < c.run.col + width && free; ++k)
                free = taken[static_cast<std::size_t>(r * COLUMNS + k)] == 0;
        if (!free)
            continue;
        for (int r = c.run.row; r < c.run.row + 8; ++r)
            for (int k = c.run.col; k < c.run.col + width; ++k)
                taken[static_cast<std::size_t>(r * COLUMNS + k)] = 1;
        result.push_back(c.run);
    }
    std::sort(result.begin(), result.end(), [](const TextRun& a, const TextRun& b) {
        return a.row != b.row ? a.row < b.row : a.col < b.col;
    });
    return result;
}

int pixel_colour(const std::uint8_t* video, int row, int x) {
    if (row < 0 || row >= ROWS || x < 0 || x >= 8 * COLUMNS)
        return -1;
    return frame_pixel(video, row, x);
}

// Looks at a single pixel row of the cell, not at the full height of a glyph.
int cell_colour(const std::uint8_t* video, int row, int col) {
    if (row < 0 || row >= ROWS || col < 0 || col >= COLUMNS)
        return -1;
    int colour = pixel_colour(video, row, 8 * col);
    for (int x = 1; x < 8; ++x)
        if (pixel_colour(video, row, 8 * col + x) != colour)
            return -1;
    return colour;
}

}  // namespace pc
