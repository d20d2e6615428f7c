// SPDX-License-Identifier: GPL-3.0-or-later
// Watching an animation in a test: the screens a person would see, one for
// every pause of the program (a wait of a millisecond or more of virtual time),
// drawn with the program's own fonts.
#pragma once

#include <functional>
#include <vector>

#include "rewards/sprites.h"
#include "support/lesson_run.h"

namespace qc_test {

// Runs body on the started headless machine, keeping the screen of every pause.
std::vector<Screen> record_pauses(const std::function<void()>& body);

// Loads the fonts the build leaves beside the program.
void load_program_fonts();

// True when every cell of every run of the sprite is on the screen at (row, column).
bool shows_sprite(const Screen& screen, Sprite sprite, int row, int column);

}  // namespace qc_test
