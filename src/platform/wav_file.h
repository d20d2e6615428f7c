// WAV output of the speaker (the headless backend's --wav).
#pragma once

#include <cstdint>
#include <vector>

namespace pc {

// Writes 16-bit mono PCM as a WAV file; false if the file cannot be written.
bool write_wav(const char* path, const std::vector<std::int16_t>& samples, int sample_rate);

}  // namespace pc
