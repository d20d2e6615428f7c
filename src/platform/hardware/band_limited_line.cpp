// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/hardware/band_limited_line.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pc {

namespace {

constexpr int HALF = BandLimitedLine::HALF_WIDTH;
constexpr std::size_t WIDTH = 2 * HALF;  // samples an edge's step shape touches
// Table points per sample of the step shape. An edge takes the nearest: its
// time is then off by at most 1/512 of a sample (40 ns), a twentieth of a
// timer clock, and adding it costs one multiply-add a sample.
constexpr std::size_t PHASES = 256;
// Pending samples, by sample index: more than the WIDTH + 1 an edge touches.
constexpr std::size_t RING = 128;
// The kernel's cutoff, as a fraction of the sample rate, and its window. What
// lies above the Nyquist frequency folds back below it: at 48 kHz a partial at
// f is heard at 48 - f kHz, which is below 20 kHz only for f above 28 kHz. So
// the stopband need only begin at 28 kHz, and 32 taps reach it: with this
// cutoff (23.3 kHz) the step is flat to 20 kHz (-0.1 dB) and at least 92 dB
// down from 28 kHz on, while what lies between 24 and 28 kHz folds to 20 to
// 24 kHz, above hearing.
constexpr double CUTOFF = 23300.0 / SAMPLE_RATE;
constexpr double KAISER_BETA = 9.0;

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
std::vector<float> make_step_rows() {
    auto kernel = [](double s) {
        const double r = s / HALF;
        const double window =
            bessel_i0(KAISER_BETA * std::sqrt(std::max(0.0, 1.0 - r * r))) / bessel_i0(KAISER_BETA);
        const double a = 2.0 * std::numbers::pi * CUTOFF * s;
        const double sinc = s == 0.0 ? 1.0 : std::sin(a) / a;
        return 2.0 * CUTOFF * sinc * window;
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

// Tabling the step takes a few milliseconds; every line shares one table.
const float* step_rows() {
    static const std::vector<float> rows = make_step_rows();
    return rows.data();
}

}  // namespace

BandLimitedLine::BandLimitedLine(int sample_rate)
    : step_rows_(step_rows()),
      blep_ring_(RING + WIDTH, 0.0f),
      step_ring_(RING, 0.0f),
      hp_pole_(std::exp(-2.0 * std::numbers::pi * HIGH_PASS_HZ / sample_rate)) {}

// The step is centred HALF samples after the edge, so that every sample it
// touches is still to come.
//
// The samples before it are made now where every earlier step has passed by
// then (a cone at rest is cut to silence just as it stood); among dense edges
// they wait until the ring needs the room, and are then made in a run.
inline void BandLimitedLine::add_step(double position, float d) {
    // position >= 0: the cast is its floor.
    const std::int64_t start = static_cast<std::int64_t>(position) + 1;
    if (start > settle_after_ ||
        start + static_cast<std::int64_t>(WIDTH) >= emitted_ + static_cast<std::int64_t>(RING)) {
        emit_until(start);
    }
    const std::int64_t first = std::max(emitted_, start);
    // The nearest table row, between the first (the change at a sample) and
    // the last (a whole sample before it).
    const auto phase = static_cast<std::int64_t>(
        (static_cast<double>(first) - position) * static_cast<double>(PHASES) + 0.5);
    const float* row =
        &step_rows_[static_cast<std::size_t>(std::clamp<std::int64_t>(phase, 0, PHASES)) * WIDTH];
    // One contiguous run: what falls past the ring's end lies in its spare
    // tail, which next_sample reads together with the ring's start.
    float* ring = blep_ring_.data() + static_cast<std::size_t>(first) % RING;
    for (std::size_t j = 0; j < WIDTH; ++j)
        ring[j] += d * row[j];
    step_ring_[static_cast<std::size_t>(first + WIDTH) % RING] += d;
    settle_after_ = first + WIDTH;
}

// The queued steps in one run: eight samples at a go on the processors that
// can, four on any other.
#if defined(__x86_64__)
__attribute__((target_clones("avx2", "default")))
#endif
void BandLimitedLine::add_steps() {
    for (std::size_t k = 0; k < queued_; ++k)
        add_step(steps_[k].position, steps_[k].delta);
    queued_ = 0;
}

void BandLimitedLine::change(double position, double level) {
    if (level == line_) {
        return;
    }
    steps_[queued_++] = {position, static_cast<float>(level - line_)};
    line_ = level;
    if (queued_ == steps_.size()) {
        add_steps();
    }
}

void BandLimitedLine::render(std::int64_t until_sample, std::vector<std::int16_t>& out) {
    add_steps();
    emit_until(until_sample);
    out.insert(out.end(), produced_.begin(), produced_.end());
    produced_.clear();
}

inline std::int16_t BandLimitedLine::next_sample(bool after_steps) {
    const auto i = static_cast<std::size_t>(emitted_) % RING;
    settled_ += step_ring_[i];
    double x = settled_ + blep_ring_[i];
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
    if (after_steps && std::abs(y * AMPLITUDE) < 0.5)
        y = 0.0;
    hp_out_ = y;
    ++emitted_;
    // Rounded half away from zero, as std::round does, without its call and
    // without a branch on the sign, which noise would mispredict.
    const double v = std::min(std::max(y * AMPLITUDE, -32767.0), 32767.0);
    return static_cast<std::int16_t>(v + std::copysign(0.5, v));
}

// Samples until until_sample: first those that steps still reach, made in a
// run; then the cone settles, and at rest gives silence, made at once.
void BandLimitedLine::emit_until(std::int64_t until_sample) {
    if (emitted_ >= until_sample) {
        return;
    }
    const std::size_t done = produced_.size();
    produced_.resize(done + static_cast<std::size_t>(until_sample - emitted_), 0);
    std::int16_t* out = produced_.data() + done;
    const std::int64_t busy_end = std::min(until_sample, settle_after_ + 1);
    while (emitted_ < busy_end)
        *out++ = next_sample(false);
    while (emitted_ < until_sample && hp_out_ != 0.0)
        *out++ = next_sample(true);
    // At rest: the zeros are already in place.
    emitted_ = until_sample;
}

}  // namespace pc
