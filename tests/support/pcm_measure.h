// SPDX-License-Identifier: GPL-3.0-or-later
// Measuring rendered speaker audio as a listener would hear it: pitch from zero
// crossings, length from the steep edges of the square wave.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace qc_test {

// Mean frequency of the rising zero crossings (interpolated) in samples
// [from, to); 0 when there are fewer than two.
inline double zero_crossing_hz(const std::vector<std::int16_t>& pcm, std::size_t from,
                               std::size_t to, int rate) {
    double first = -1, last = -1;
    int cycles = 0;
    for (std::size_t i = from < 1 ? 1 : from; i < to && i < pcm.size(); ++i) {
        if (pcm[i - 1] < 0 && pcm[i] >= 0) {
            const double t = double(i - 1) + double(-pcm[i - 1]) / (pcm[i] - pcm[i - 1]);
            if (first < 0) {
                first = t;
            } else {
                ++cycles;
            }
            last = t;
        }
    }
    return cycles == 0 ? 0.0 : cycles * rate / (last - first);
}

// A stretch of sound from its first edge to its last, in samples. An edge is a
// jump between neighbouring samples; the slow fade of a held level is none.
struct Span {
    std::size_t first = 0, last = 0;
};

// The runs of edges in pcm separated by at least gap samples without one.
inline std::vector<Span> sounding_spans(const std::vector<std::int16_t>& pcm, std::size_t gap,
                                        int min_jump = 1000) {
    std::vector<Span> spans;
    for (std::size_t i = 1; i < pcm.size(); ++i) {
        if (std::abs(pcm[i] - pcm[i - 1]) <= min_jump) {
            continue;
        }
        if (spans.empty() || i - spans.back().last > gap) {
            spans.push_back({i, i});
        }
        spans.back().last = i;
    }
    return spans;
}

}  // namespace qc_test
