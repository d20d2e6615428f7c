// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's tests read of the running program, through functions the page
// exports: the frame buffer, the screen as it stood once the program had taken a
// key and settled (the moment a headless key script takes a screenshot), and the
// small-font text on the screen.
#pragma once

#include <cstdint>

namespace pc {

// The program has settled after a key (or at the start): keep this screen.
void probe_settled(const std::uint8_t* video);

}  // namespace pc

extern "C" {
// The 16,384 bytes of video memory, as the lesson writes them.
const std::uint8_t* qc_video();
// How many screens have settled, and the last of them (16,384 bytes).
int qc_settled_count();
const std::uint8_t* qc_settled_frame();
// The text runs on the screen now, a line each: "ROW COL TEXT".
const char* qc_screen_text();
}
