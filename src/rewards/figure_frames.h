// SPDX-License-Identifier: GPL-3.0-or-later
// The man of the reward scenes, frame by frame.
#pragma once

#include "rewards/sprites.h"

// The walking man (0..2), facing the viewer (3) and his right arm rising (4..9,
// each drawn over 3).
extern const Sprite FIGURE_FRAMES[10];
// The busy-wait that holds each frame of the man while he walks or turns.
constexpr long FIGURE_FRAME_WAIT = 2500;
