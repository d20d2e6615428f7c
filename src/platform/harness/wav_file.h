// SPDX-License-Identifier: GPL-3.0-or-later
// WAV output of the speaker (the headless backend's --wav).
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

namespace pc {

// Writes 16-bit mono PCM as a WAV file to f; a write that fails shows in the
// stream's error state.
void write_wav(std::FILE* f, const std::vector<std::int16_t>& samples, int sample_rate);

}  // namespace pc
