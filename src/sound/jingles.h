// SPDX-License-Identifier: GPL-3.0-or-later
// Rising sweeps of the speaker's tone, and the four jingles made of them.
// Silent and instant while sound is off.
#pragma once

#include <cstdint>

void play_jingle();  // one of the jingles, drawn at random
// One jingle by its number 0..3, whatever the sound setting (the demo plays each in turn).
void play_jingle_number(int r);
// The divisor stepped down from from_divisor to just above to_divisor, each held
// for hold passes of the delay loop.
void tone_sweep(std::uint16_t from_divisor, std::uint16_t to_divisor, std::uint16_t hold);
