// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/hardware/speaker_synth.h"

#include <algorithm>

namespace pc {

namespace {

// Multiplying before dividing keeps the fraction until the end, where it is cut off: 1000
// microseconds become 1193 clocks.
std::uint64_t clock_at(std::uint64_t time_us) {
    return time_us * 1193182 / 1000000;
}

}  // namespace

inline void SpeakerSynth::advance_to(std::uint64_t clock) {
    for (;;) {
        const std::uint64_t edge = timer_.next_edge();
        // On a tie the deferred fall goes first. With neither event due both values are NO_EDGE,
        // and this branch ends the loop.
        if (fall_at_ <= edge) {
            if (fall_at_ > clock) {
                break;
            }
            const std::uint64_t at = fall_at_;
            fall_at_ = TimerChannel2::NO_EDGE;
            update_line(at);
        } else {
            if (edge > clock) {
                break;
            }
            // The edge is taken first, so that update_line reads the level of the half cycle that
            // begins.
            timer_.take_edge();
            update_line(edge);
        }
    }
    now_clock_ = clock;
}

// The line follows the timer and the speaker bit, except that a pulse of the
// bare bit falls no sooner than its minimum width allows.
inline void SpeakerSynth::update_line(std::uint64_t clock) {
    const double level = speaker_bit_ ? timer_.level() : 0.0;
    // Only falls are held back; rises pass at once. A bit set and cleared at clock 1000 falls at
    // 1012, as the minimum width rounds to 12 clocks.
    if (level < line_.level() && clock < pulse_end_clock_) {
        fall_at_ = pulse_end_clock_;
        return;
    }
    fall_at_ = TimerChannel2::NO_EDGE;
    line_.change(static_cast<double>(clock) * samples_per_clock_, level);
}

SpeakerSynth::SpeakerSynth(int sample_rate)
    : sample_rate_(sample_rate),
      samples_per_clock_(sample_rate / TimerChannel2::CLOCK_HZ),
      min_pulse_clocks_(
          static_cast<std::uint64_t>(MIN_PULSE_US * TimerChannel2::CLOCK_HZ / 1e6 + 0.5)),
      line_(sample_rate) {}

void SpeakerSynth::port_write(std::uint64_t time_us, int port, std::uint8_t value) {
    const std::uint64_t clock = std::max(now_clock_, clock_at(time_us));
    // Everything due before the write must happen under the old count, gate and speaker bit.
    advance_to(clock);
    if (port == 0x42) {
        timer_.write_count(clock, value);
    } else if (port == 0x61) {
        const bool gate = (value & 1) != 0;
        const bool speaker = (value & 2) != 0;
        if (gate && !timer_.gate()) {
            // The timer starts its fresh cycle first, the speaker bit follows.
            timer_.set_gate(clock, true);
            update_line(clock);
        }
        // After a rising gate this changes nothing; it is here for the gate that falls.
        timer_.set_gate(clock, gate);
        // The minimum width applies only with the gate low, when the bit alone shapes the pulse.
        if (speaker && !speaker_bit_ && !gate) {
            pulse_end_clock_ = clock + min_pulse_clocks_;
        }
        speaker_bit_ = speaker;
    } else {
        return;
    }
    update_line(clock);
}

void SpeakerSynth::render(std::uint64_t until_us, std::vector<std::int16_t>& out) {
    // The line must hold every change up to this time before its samples are made.
    advance_to(std::max(now_clock_, clock_at(until_us)));
    // The end is a sample position counted from time zero, not a length, so rounding does not add
    // up over many calls.
    line_.render(
        static_cast<std::int64_t>(until_us * static_cast<std::uint64_t>(sample_rate_) / 1000000),
        out);
}

}  // namespace pc
