#include "platform/speaker_synth.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace pc {

namespace {

constexpr double TIMER_HZ = 1193182.0;

// Above this pitch (divisors of 59 and less) a tone is inaudible; the timer is
// then taken as a steady level of its duty cycle, which the high-pass turns
// into silence, rather than as edges no ear could hear.
constexpr std::uint32_t MAX_STEADY_COUNT = 59;

constexpr int HALF = SpeakerSynth::BLEP_HALF_WIDTH;
constexpr std::size_t WIDTH = 2 * HALF;  // samples an edge's step shape touches
// Table points per sample of the step shape. An edge takes the nearest: its
// time is then off by at most 1/512 of a sample (40 ns), a twentieth of a
// timer clock, and adding it costs one multiply-add a sample.
constexpr std::size_t PHASES = 256;
// Pending samples, by sample index: more than the WIDTH + 1 an edge touches.
constexpr std::size_t RING = 128;
constexpr double KAISER_BETA = 8.6;  // about 90 dB below the passband

// A full-scale line (speaker pushed out) gives this sample value before the
// high-pass: a square wave then swings about +-6000, loud but never clipped.
constexpr double AMPLITUDE = 12000.0;
constexpr double HIGH_PASS_HZ = 20.0;

double bessel_i0(double x) {
    double sum = 1.0;
    double term = 1.0;
    for (int k = 1; k < 40; ++k) {
        term *= (x / (2.0 * k)) * (x / (2.0 * k));
        sum += term;
    }
    return sum;
}

// The step a band-limited edge makes: the running integral of a Kaiser-windowed
// sinc from -HALF to +HALF samples around the edge, tabled PHASES points a
// sample. Laid out by phase: row q holds the WIDTH samples that follow an edge
// q / PHASES of a sample before the first of them, side by side, so adding a
// step is one run over contiguous memory.
std::vector<float> make_step_rows(int sample_rate) {
    // Cut a little below 20 kHz so that what folds over from above the
    // Nyquist frequency stays above hearing.
    const double cutoff = std::min(20000.0 / sample_rate, 0.42);
    auto kernel = [cutoff](double s) {
        const double r = s / HALF;
        const double window =
            bessel_i0(KAISER_BETA * std::sqrt(std::max(0.0, 1.0 - r * r))) / bessel_i0(KAISER_BETA);
        const double a = 2.0 * std::numbers::pi * cutoff * s;
        const double sinc = s == 0.0 ? 1.0 : std::sin(a) / a;
        return 2.0 * cutoff * sinc * window;
    };
    // Simpson's rule on a grid of half table steps: each interval between two
    // table points is one Simpson panel.
    const std::size_t points = WIDTH * PHASES;
    const double h = 1.0 / PHASES;
    std::vector<double> integral(points + 1, 0.0);
    double left = kernel(-HALF);
    for (std::size_t k = 0; k < points; ++k) {
        const double x0 = -HALF + static_cast<double>(k) * h;
        const double right = kernel(x0 + h);
        integral[k + 1] = integral[k] + (left + 4.0 * kernel(x0 + h / 2) + right) * h / 6.0;
        left = right;
    }
    std::vector<float> rows((PHASES + 1) * WIDTH);
    for (std::size_t q = 0; q <= PHASES; ++q)
        for (std::size_t j = 0; j < WIDTH; ++j)
            rows[q * WIDTH + j] = static_cast<float>(integral[j * PHASES + q] / integral[points]);
    return rows;
}

// Tabling the step takes a few milliseconds; every synthesiser at the usual
// rate shares one table.
std::vector<float> step_rows(int sample_rate) {
    if (sample_rate != SAMPLE_RATE) {
        return make_step_rows(sample_rate);
    }
    static const std::vector<float> rows = make_step_rows(SAMPLE_RATE);
    return rows;
}

std::uint32_t count_of(std::uint16_t reg) {
    return reg == 0 ? 65536u : reg;
}

}  // namespace

SpeakerSynth::SpeakerSynth(int sample_rate)
    : sample_rate_(sample_rate),
      samples_per_clock_(sample_rate / TIMER_HZ),
      min_pulse_clocks_(static_cast<std::uint64_t>(MIN_PULSE_US * TIMER_HZ / 1e6 + 0.5)),
      step_rows_(step_rows(sample_rate)),
      blep_ring_(RING + WIDTH, 0.0f),
      step_ring_(RING, 0.0f),
      hp_pole_(std::exp(-2.0 * std::numbers::pi * HIGH_PASS_HZ / sample_rate)) {}

void SpeakerSynth::port_write(std::uint64_t time_us, int port, std::uint8_t value) {
    const std::uint64_t clock = std::max(now_clock_, time_us * 1193182 / 1000000);
    advance_to(clock);
    if (port == 0x42) {
        // Low byte first, then high byte: the new count counts only once both
        // have arrived.
        if (!high_byte_next_) {
            low_byte_ = value;
            high_byte_next_ = true;
            return;
        }
        high_byte_next_ = false;
        count_register_ = static_cast<std::uint16_t>(low_byte_ | value << 8);
        if (gate_ && timer_running_) {
            // In square-wave mode a new count takes over at the end of the
            // current half cycle, so a sweep never breaks a cycle.
            count_pending_ = true;
        } else if (gate_) {
            load_count(clock);
        }
        return;
    }
    if (port != 0x61) {
        return;
    }
    const bool gate = (value & 1) != 0;
    const bool speaker = (value & 2) != 0;
    if (gate && !gate_) {
        gate_ = true;
        load_count(clock);
    } else if (!gate && gate_) {
        // With its gate low the timer stops, its output held high.
        gate_ = false;
        timer_running_ = false;
        timer_out_ = true;
    }
    if (speaker && !speaker_bit_ && !gate) {
        pulse_end_clock_ = clock + min_pulse_clocks_;
    }
    speaker_bit_ = speaker;
    update_line(clock);
}

void SpeakerSynth::render(std::uint64_t until_us, std::vector<std::int16_t>& out) {
    advance_to(std::max(now_clock_, until_us * 1193182 / 1000000));
    const auto until_sample =
        static_cast<std::int64_t>(until_us * static_cast<std::uint64_t>(sample_rate_) / 1000000);
    emit_until(until_sample);
    out.insert(out.end(), produced_.begin(), produced_.end());
    produced_.clear();
}

// A rising gate, or a count written to an idle timer, starts a fresh cycle
// with the output high.
void SpeakerSynth::load_count(std::uint64_t clock) {
    running_count_ = count_of(count_register_);
    count_pending_ = false;
    timer_out_ = true;
    timer_running_ = running_count_ > MAX_STEADY_COUNT;
    next_edge_clock_ = clock + (running_count_ + 1) / 2;
    update_line(clock);
}

void SpeakerSynth::timer_edge() {
    const std::uint64_t clock = next_edge_clock_;
    timer_out_ = !timer_out_;
    if (count_pending_) {
        count_pending_ = false;
        running_count_ = count_of(count_register_);
        timer_running_ = running_count_ > MAX_STEADY_COUNT;
    }
    // An odd count stays high one clock longer than low.
    next_edge_clock_ = clock + (timer_out_ ? (running_count_ + 1) / 2 : running_count_ / 2);
    update_line(clock);
}

void SpeakerSynth::advance_to(std::uint64_t clock) {
    for (;;) {
        std::uint64_t next =
            timer_running_ ? next_edge_clock_ : std::numeric_limits<std::uint64_t>::max();
        const bool fall = fall_deferred_ && pulse_end_clock_ <= next;
        if (fall) {
            next = pulse_end_clock_;
        }
        if (next > clock) {
            break;
        }
        if (fall) {
            fall_deferred_ = false;
            update_line(next);
        } else {
            timer_edge();
        }
    }
    now_clock_ = std::max(now_clock_, clock);
}

void SpeakerSynth::update_line(std::uint64_t clock) {
    double timer = 1.0;
    if (gate_ && timer_running_) {
        timer = timer_out_ ? 1.0 : 0.0;
    } else if (gate_) {
        timer = static_cast<double>((running_count_ + 1) / 2) / running_count_;
    }
    const double level = speaker_bit_ ? timer : 0.0;
    if (level < line_ && clock < pulse_end_clock_) {
        fall_deferred_ = true;
        return;
    }
    fall_deferred_ = false;
    if (level != line_) {
        add_step(static_cast<double>(clock) * samples_per_clock_, level - line_);
        line_ = level;
    }
}

// The step is centred HALF samples after the edge, so that every sample it
// touches is still to come.
//
// The samples before it are made now only where every earlier step has passed
// by then (a cone at rest is cut to silence just as it stood); among dense
// edges they wait until the ring needs the room, and are then made in a run.
void SpeakerSynth::add_step(double position, double delta) {
    // position >= 0: the cast is its floor.
    const std::int64_t start = static_cast<std::int64_t>(position) + 1;
    emit_until(start > settle_after_ ? start
                                     : start + (static_cast<std::int64_t>(WIDTH) + 1 -
                                                static_cast<std::int64_t>(RING)));
    const std::int64_t first = std::max(emitted_, start);
    const double offset = std::min(std::max(static_cast<double>(first) - position, 0.0), 1.0);
    const float* row = &step_rows_[static_cast<std::size_t>(offset * PHASES + 0.5) * WIDTH];
    const auto d = static_cast<float>(delta);
    // One contiguous run: what falls past the ring's end lies in its spare
    // tail, which emit_sample reads together with the ring's start.
    float* ring = blep_ring_.data() + static_cast<std::size_t>(first) % RING;
    for (std::size_t j = 0; j < WIDTH; ++j)
        ring[j] += d * row[j];
    step_ring_[static_cast<std::size_t>(first + WIDTH) % RING] += d;
    settle_after_ = first + WIDTH;
}

void SpeakerSynth::emit_sample() {
    const auto i = static_cast<std::size_t>(emitted_) % RING;
    level_ += step_ring_[i];
    double x = level_ + blep_ring_[i];
    step_ring_[i] = 0.0f;
    blep_ring_[i] = 0.0f;
    if (i < WIDTH) {
        x += blep_ring_[RING + i];
        blep_ring_[RING + i] = 0.0f;
    }
    // One-pole high-pass: a held level fades out as the cone settles back.
    double y = x - hp_in_ + hp_pole_ * hp_out_;
    hp_in_ = x;
    // Faded below the smallest sample, with no step on its way: the cone is at
    // rest, and stays exactly so (which lets silence be made in bulk).
    if (emitted_ > settle_after_ && std::abs(y * AMPLITUDE) < 0.5)
        y = 0.0;
    hp_out_ = y;
    // Rounded half away from zero, as std::round does, without its call and
    // without a branch on the sign, which noise would mispredict.
    const double v = std::min(std::max(y * AMPLITUDE, -32767.0), 32767.0);
    produced_.push_back(static_cast<std::int16_t>(v + std::copysign(0.5, v)));
    ++emitted_;
}

// Samples until until_sample: the cone at rest gives silence, made at once.
void SpeakerSynth::emit_until(std::int64_t until_sample) {
    while (emitted_ < until_sample) {
        if (hp_out_ == 0.0 && emitted_ > settle_after_) {
            produced_.resize(produced_.size() + static_cast<std::size_t>(until_sample - emitted_),
                             0);
            emitted_ = until_sample;
            return;
        }
        emit_sample();
    }
}

}  // namespace pc
