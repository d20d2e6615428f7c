// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewards/sprites.h"

#include "device/screen.h"

// Paints the runs in list order, so a later run covers an earlier one where they overlap; the cell
// pointer carries on from row to row within a run.
void draw_sprite(Sprite sprite, int row, int column) {
    for (; *sprite != nullptr; ++sprite) {
        const SpriteRun* run = *sprite;
        int width = run[0];
        int height = run[1];
        int top = row + run[3];
        int left = column + run[2];
        const SpriteRun* cell = run + RUN_HEADER_BYTES;
        for (int i = 0; i < height; ++i) {
            for (int k = 0; k < width; ++k, cell += 2)
                put_cell(top + i, left + k, static_cast<std::uint16_t>(cell[0] | cell[1] << 8));
        }
    }
}
