// SPDX-License-Identifier: GPL-3.0-or-later
// Sprites: lists of opaque runs of screen cells, all drawn at one position.
#pragma once

#include <cstddef>
#include <cstdint>

// A run, stored as bytes: width (cells a row), height (rows), dx (column offset),
// dy (row offset), then width x height cells of two bytes, top row first, each
// row left to right, each cell exactly as in the frame buffer (its first byte
// the left four pixels, leftmost in bits 7-6).
using SpriteRun = std::uint8_t;
// A list of runs, ended by a null pointer. Several sprites may share a run.
using Sprite = const SpriteRun* const*;

constexpr int RUN_HEADER_BYTES = 4;

// Draws every run of the sprite at (row + dy, column + dx), each from the
// sprite's own row. The callers keep sprites on the screen.
void draw_sprite(Sprite sprite, int row, int column);

// The art of the runs is written as text, one character a pixel: '.' colour 0,
// 'c' colour 1 (cyan), 'm' colour 2 (magenta), 'w' colour 3 (white), the rows
// of the run one after another. make_run packs it into cells while compiling.
template <int W, int H>
struct RunBytes {
    SpriteRun bytes[RUN_HEADER_BYTES + W * H * 2];
};

// Left undefined on purpose: reaching it while compiling a run stops the build,
// so a stray character in the art cannot slip through as colour 0.
int art_character_is_not_a_colour(char c);

consteval int art_colour(char c) {
    switch (c) {
        case '.':
            return 0;
        case 'c':
            return 1;
        case 'm':
            return 2;
        case 'w':
            return 3;
        default:
            return art_character_is_not_a_colour(c);
    }
}

template <int W, int H, std::size_t N>
consteval RunBytes<W, H> make_run(int dx, int dy, const char (&art)[N]) {
    static_assert(N - 1 == static_cast<std::size_t>(W * H * 8), "art must hold W x 8 x H pixels");
    RunBytes<W, H> run{};
    run.bytes[0] = W;
    run.bytes[1] = H;
    run.bytes[2] = static_cast<SpriteRun>(dx);
    run.bytes[3] = static_cast<SpriteRun>(dy);
    for (int p = 0; p < W * H * 8; ++p) {
        // Four pixels a byte, leftmost in the high bits: pixel p goes to byte p / 4.
        int shift = 6 - 2 * (p % 4);
        run.bytes[RUN_HEADER_BYTES + p / 4] |= static_cast<SpriteRun>(art_colour(art[p]) << shift);
    }
    return run;
}
