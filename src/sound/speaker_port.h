// SPDX-License-Identifier: GPL-3.0-or-later
// The speaker's two ports as the sound code drives them: timer channel 2's
// divisor and the gate and speaker bits of port 0x61. Shared by the effects of
// this folder only.
#pragma once

#include <cstdint>

// Low byte, then high byte, into timer channel 2 (already in square-wave mode
// with that loading order, as the BIOS leaves it).
void load_divisor(std::uint16_t divisor);

// Gate and speaker bits both set: the timer's square wave reaches the cone.
void speaker_on();

// Both bits clear, the other bits of port 0x61 kept.
void speaker_off();

// The cone pushed out and let go with the timer gated off: one pulse, wait
// passes of the click loop apart.
void speaker_pulse(long wait);
