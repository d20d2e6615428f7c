// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewards/firework_burst.h"

#include "device/screen.h"
#include "platform/pc.h"
#include "rewards/burst_frames.h"
#include "rewards/sprites.h"

namespace {

// Plays a burst by drawing a fixed list of frames at one place, each held by a busy-wait, so the
// call returns only when the burst is over and its sky wiped.
constexpr long BURST_FRAME_WAIT = 5000;

constexpr int SMALL_BURST[] = {0, 5};
constexpr int LARGE_BURST[] = {0, 1, 2, 3, 4};

template <int N>
void show_frames(const int (&frames)[N], int row, int column) {
    for (int frame : frames) {
        draw_sprite(BURST_FRAMES[frame], row, column);
        pc::spin(pc::Loop::animation, BURST_FRAME_WAIT);
    }
}

}  // namespace

void firework_burst(int column, int row, int size, int variant) {
    // Setting or clearing the lowest bit moves the burst by one column at most: 20 becomes 21 for
    // variant 1, and 31 becomes 30 for variant 2.
    if (variant == 0 || variant == 1)
        column |= 1;
    else if (variant == 2 || variant == 3)
        column &= ~1;
    // With another size no frame is drawn, but the wipe below still runs.
    if (size == 1)
        show_frames(SMALL_BURST, row, column);
    else if (size == 2)
        show_frames(LARGE_BURST, row, column);
    fill_pattern(0, 100, 20, 39, 0x00);
}
