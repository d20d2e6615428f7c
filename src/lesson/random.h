// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one random generator: state = state * 214013 + 2531011 (mod 2^32),
// each draw giving bits 16..30 of the new state.
#pragma once

#include <cstdint>

// Where the generator stands when the program starts (--seed starts it elsewhere).
constexpr std::uint32_t START_SEED = 17;

void seed_random(std::uint32_t seed);  // the state becomes seed
int draw_random();                     // 0..32767
