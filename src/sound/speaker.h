// SPDX-License-Identifier: GPL-3.0-or-later
// The effects that move the PC speaker's cone directly: tones, clicks and noise.
// Silent and instant while sound is off.
#pragma once

#include <cstdint>

extern std::uint16_t noise_state;  // the noise generator, kept from one burst to the next
void reset_noise();                // as the program loads it, for tests that run it again

// A square wave of 1,193,182 / divisor Hz for ticks of the 18.2 Hz clock.
void play_tone(std::uint16_t divisor, std::uint16_t ticks);
void speaker_click();  // one pulse of the speaker line
// bursts of steps of the noise generator, each step pulsing the line or not.
void speaker_noise(std::uint16_t bursts, std::uint16_t steps);
