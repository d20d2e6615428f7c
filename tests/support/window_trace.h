// SPDX-License-Identifier: GPL-3.0-or-later
// What a run in the window reports of itself: its trace read back, and the
// sounds of a recording told apart.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qc_test {

struct Frame {
    std::int64_t t_us = 0, wall_us = -1;
    std::string screen;
};

// The frames, the exit and the end-of-run sound figures of a --trace file
// (-1 for what it does not hold).
struct Trace {
    std::vector<Frame> frames;
    std::string keys;  // the character codes of the keys read, in order
    std::int64_t exit_us = -1;
    long handed = -1, short_samples = -1, max_queue_us = -1, lost = -1;
    std::int64_t ended_wall_us = -1;
};

Trace read_trace(const std::string& path);

// The sounds of a recording: its stretches between silences of a millisecond
// or more, each without the silence around it. The window leaves out long
// silences and puts a little before each sound; the sounds themselves must
// be the same samples as headless.
std::vector<std::vector<std::int16_t>> sounds(const std::vector<std::int16_t>& pcm);

}  // namespace qc_test
