// SPDX-License-Identifier: GPL-3.0-or-later
// The speaker of the PC, from its port writes to PCM: timer channel 2 and the
// speaker bits of port 0x61 drive the speaker line, whose changes are rendered
// band-limited. An emulation, not an imitation.
//
// What is heard is the speaker line: the timer's output AND bit 1 of port 0x61
// while bit 0 gates the timer, bit 1 alone while it does not.
//
// The output runs a fixed BLEP_LATENCY_SAMPLES behind the virtual clock;
// render() always appends exactly the samples of the virtual time that has
// passed.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/hardware/band_limited_line.h"
#include "platform/hardware/timer_channel.h"

namespace pc {

class SpeakerSynth {
  public:
    // A silent speaker, gate and speaker bits clear, at sample_rate samples a second.
    explicit SpeakerSynth(int sample_rate = SAMPLE_RATE);

    // A write to port 0x42 or 0x61 at virtual time time_us (never earlier than
    // the previous write or render). Other ports are ignored.
    void port_write(std::uint64_t time_us, int port, std::uint8_t value);

    // Appends the samples from the last render up to time_us.
    void render(std::uint64_t until_us, std::vector<std::int16_t>& out);

    static constexpr int BLEP_LATENCY_SAMPLES = BandLimitedLine::LATENCY_SAMPLES;

    // A pulse of the speaker bit made by two writes at the same instant would
    // have no width and no sound. The cone of a real speaker needs some time
    // to move anyway, so a pulse lasts at least this long.
    static constexpr double MIN_PULSE_US = 10.0;

  private:
    // Takes the timer's edges and the deferred falls up to clock, in order.
    void advance_to(std::uint64_t clock);
    // Sets the line from the timer and the speaker bit at clock, deferring a fall
    // that would cut a pulse shorter than MIN_PULSE_US.
    void update_line(std::uint64_t clock);

    int sample_rate_;
    double samples_per_clock_;
    std::uint64_t min_pulse_clocks_;
    TimerChannel2 timer_;
    bool speaker_bit_ = false;
    std::uint64_t pulse_end_clock_ = 0;               // the line may not fall before this
    std::uint64_t fall_at_ = TimerChannel2::NO_EDGE;  // when a deferred fall is due
    std::uint64_t now_clock_ = 0;
    BandLimitedLine line_;
};

}  // namespace pc
