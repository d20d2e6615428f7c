// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/window_trace.h"

#include <cstdio>
#include <sstream>

#include "support/process.h"

namespace qc_test {

// Turns a run's trace into a Trace and cuts a recording into its separate sounds. read_trace tries
// each line against the known event shapes in turn, so the fields must come in the order written
// here, and a line that fits none is passed over. Keys and frames pile up in file order, while a
// later exit or sound line replaces an earlier one.
Trace read_trace(const std::string& path) {
    Trace trace;
    std::istringstream lines(contents(path));
    std::string line;
    while (std::getline(lines, line)) {
        // A frame line may lack its wall time and still count; wall then stays -1.
        long long t = 0, wall = -1;
        char screen[17] = {};
        long a = 0, b = 0, c = 0, d = -1;
        long long ended = -1;
        int code = 0;
        if (std::sscanf(line.c_str(), R"({"t":%lld,"ev":"key","code":%d)", &t, &code) == 2)
            trace.keys += static_cast<char>(code);
        else if (std::sscanf(line.c_str(),
                             R"({"t":%lld,"ev":"frame","screen":"%16[0-9a-f]","wall":%lld)", &t,
                             screen, &wall) >= 2)
            trace.frames.push_back({t, wall, screen});
        else if (line.find(R"("ev":"exit")") != std::string::npos &&
                 std::sscanf(line.c_str(), R"({"t":%lld)", &t) == 1)
            trace.exit_us = t;
        else if (std::sscanf(line.c_str(),
                             R"({"t":%lld,"ev":"sound","handed":%ld,"short":%ld,)"
                             R"("max_queue_us":%ld,"wall":%lld,"lost":%ld)",
                             &t, &a, &b, &c, &ended, &d) == 6) {
            trace.ended_wall_us = ended;
            trace.handed = a;
            trace.short_samples = b;
            trace.max_queue_us = c;
            trace.lost = d;
        }
    }
    return trace;
}

std::vector<std::vector<std::int16_t>> sounds(const std::vector<std::int16_t>& pcm) {
    constexpr std::size_t GAP = 48;
    std::vector<std::vector<std::int16_t>> all;
    std::size_t i = 0;
    while (i < pcm.size()) {
        while (i < pcm.size() && pcm[i] == 0)
            ++i;
        std::size_t start = i, zeros = 0;
        // zeros is the length of the current run of silence; 48 in a row end the sound, and a
        // shorter run stays inside it. For 5, 0, 7 and 48 zeros, i stops at 51 and the sound is
        // the first 3 samples.
        for (; i < pcm.size() && zeros < GAP; ++i)
            zeros = pcm[i] == 0 ? zeros + 1 : 0;
        // Nothing is left when the recording ends in silence, so no empty sound is added.
        if (i > start)
            all.emplace_back(pcm.begin() + static_cast<std::ptrdiff_t>(start),
                             pcm.begin() + static_cast<std::ptrdiff_t>(i - zeros));
    }
    return all;
}

}  // namespace qc_test
