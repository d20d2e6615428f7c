// SPDX-License-Identifier: GPL-3.0-or-later
// Watching an animation in a test: the screens a person would see, one for
// every pause of the program (a wait of a millisecond or more of virtual time),
// drawn with the program's own fonts.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/pc.h"
#include "rewards/sprites.h"

namespace qc_test {

using Screen = std::array<std::uint8_t, pc::VIDEO_BYTES>;

// Runs body on the started headless machine, showing on_pause the screen of
// each pause as it begins.
void watch_pauses(const std::function<void(const Screen&)>& on_pause,
                  const std::function<void()>& body);

// The same, keeping every screen.
std::vector<Screen> record_pauses(const std::function<void()>& body);

// The video memory as it is now.
Screen current_screen();

// Loads the fonts the build leaves beside the program.
void load_program_fonts();

// True when every cell of every run of the sprite is on the screen at (row, column).
bool shows_sprite(const Screen& screen, Sprite sprite, int row, int column);

}  // namespace qc_test
