// SPDX-License-Identifier: GPL-3.0-or-later
// The frames of a firework burst.
#pragma once

#include "rewards/sprites.h"

// A firework burst: small (0), medium (1), large (2), dying away (3..5).
extern const Sprite BURST_FRAMES[6];
