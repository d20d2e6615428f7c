// SPDX-License-Identifier: GPL-3.0-or-later
// The speaker line's changes of level as band-limited PCM, through the cone's gentle high-pass.
//
// Every change is placed at its exact sub-sample time as a band-limited step,
// so fast sweeps keep their pitch instead of aliasing into a buzz; the
// high-pass then lets a held level fade to silence, as a real cone does. The
// output runs LATENCY_SAMPLES behind the line (the steps are centred that far
// after their changes).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace pc {

// The rate of every PCM stream the speaker makes: the window's, the WAV file's, the page's.
constexpr int SAMPLE_RATE = 48000;

class BandLimitedLine {
  public:
    static constexpr int HALF_WIDTH = 16;  // samples either side of a change
    static constexpr int LATENCY_SAMPLES = HALF_WIDTH;

    // A line at rest, rendered at sample_rate samples a second.
    explicit BandLimitedLine(int sample_rate);

    // The line's level, from 0 (at rest) to 1 (the cone pushed out).
    double level() const { return line_; }
    // The line goes to level at position, in samples from the start (never
    // before an earlier change or the samples already rendered).
    void change(double position, double level);
    // Makes the samples before until_sample and appends all those made since
    // the last call.
    void render(std::int64_t until_sample, std::vector<std::int16_t>& out);

  private:
    // Adds the queued changes to the rings as band-limited steps.
    void add_steps();
    // One change of delta at position, as a band-limited step in the rings.
    void add_step(double position, float delta);
    // The next sample, through the high-pass; after_steps when no step reaches it any more.
    std::int16_t next_sample(bool after_steps);
    // Makes the samples before until_sample, appending them to produced_.
    void emit_until(std::int64_t until_sample);

    const float* step_rows_;  // the band-limited step, tabled by phase
    double line_ = 0.0;
    // The line's latest changes, added to the samples in a run.
    struct Step {
        double position;
        float delta;
    };
    std::array<Step, 64> steps_{};
    std::size_t queued_ = 0;
    std::int64_t emitted_ = 0;       // samples produced so far
    double settled_ = 0.0;           // sum of the steps that have fully passed
    std::vector<float> blep_ring_;   // pending step shapes, by sample index
    std::vector<float> step_ring_;   // pending full steps, by sample index
    std::int64_t settle_after_ = 0;  // the last sample a step still reaches
    double hp_in_ = 0.0;
    double hp_out_ = 0.0;
    double hp_pole_;
    std::vector<std::int16_t> produced_;
};

}  // namespace pc
