// SPDX-License-Identifier: GPL-3.0-or-later
// The synthesiser is judged by its output, as a listener would: the pitch of
// tones, their length, silence, and a sweep free of alias buzz.
#include "platform/hardware/speaker_synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "support/pcm_measure.h"

namespace {

constexpr int RATE = 48000;

void load_divisor(pc::SpeakerSynth& synth, std::uint64_t t, int divisor) {
    synth.port_write(t, 0x42, static_cast<std::uint8_t>(divisor & 0xFF));
    synth.port_write(t, 0x42, static_cast<std::uint8_t>(divisor >> 8));
}

std::vector<std::int16_t> tone(int divisor, std::uint64_t length_us, std::uint64_t total_us) {
    pc::SpeakerSynth synth(RATE);
    load_divisor(synth, 0, divisor);
    synth.port_write(0, 0x61, 0x03);
    synth.port_write(length_us, 0x61, 0x00);
    std::vector<std::int16_t> out;
    synth.render(total_us, out);
    return out;
}

TEST(SpeakerSynth, TonesSoundAtTheTimerPitch) {
    const struct {
        int divisor;
        double hz;
    } cases[] = {{2712, 440.0}, {1140, 1046.7}, {3043, 392.1}};
    for (const auto& c : cases) {
        const auto pcm = tone(c.divisor, 1000000, 1200000);
        ASSERT_EQ(pcm.size(), 57600u);
        EXPECT_NEAR(qc_test::zero_crossing_hz(pcm, 4800, 43200, RATE), c.hz, c.hz * 0.005)
            << c.divisor;
    }
}

TEST(SpeakerSynth, LoudButNeverClippedAndSilentAfterwards) {
    const auto pcm = tone(2712, 1000000, 1300000);
    int peak = 0;
    for (std::size_t i = 0; i < 48000; ++i) {
        peak = std::max(peak, std::abs(int(pcm[i])));
    }
    EXPECT_GT(peak, 4000);
    EXPECT_LT(peak, 30000);
    for (std::size_t i = 60000; i < pcm.size(); ++i) {
        ASSERT_EQ(pcm[i], 0) << i;  // the held level has decayed away
    }
}

TEST(SpeakerSynth, SilentWhenTheSpeakerBitIsOff) {
    pc::SpeakerSynth synth(RATE);
    load_divisor(synth, 1000, 2712);
    synth.port_write(1000, 0x61, 0x01);  // timer running, speaker bit clear
    synth.port_write(300000, 0x61, 0x00);
    load_divisor(synth, 400000, 30);  // far above hearing: a steady level, not an alias
    synth.port_write(400000, 0x61, 0x03);
    std::vector<std::int16_t> out;
    synth.render(800000, out);
    for (std::size_t i = 0; i < 19200; ++i) {
        ASSERT_EQ(out[i], 0) << i;
    }
    // The step to the steady level thumps once and fades.
    for (std::size_t i = 24000; i < out.size(); ++i) {
        ASSERT_EQ(out[i], 0) << i;
    }
}

TEST(SpeakerSynth, AToneOfOneTickLastsOneTick) {
    const auto spans = qc_test::sounding_spans(tone(2712, 54925, 200000), 4800);
    ASSERT_EQ(spans.size(), 1u);
    const double ms = (spans[0].last - spans[0].first) * 1000.0 / RATE;
    EXPECT_NEAR(ms, 54.9 - 0.6, 1.0);  // it ends on its last edge, within half a cycle
}

TEST(SpeakerSynth, ABarePulseClicksEvenWithNoWidth) {
    pc::SpeakerSynth synth(RATE);
    synth.port_write(10000, 0x61, 0x02);
    synth.port_write(10000, 0x61, 0x00);
    std::vector<std::int16_t> out;
    synth.render(100000, out);
    int peak = 0;
    for (auto s : out) {
        peak = std::max(peak, std::abs(int(s)));
    }
    EXPECT_GT(peak, 3000);
}

// Energy of the bins from lo_hz to hi_hz of a Blackman-Harris-windowed block,
// as a fraction of the block's whole energy.
double band_fraction(const std::vector<std::int16_t>& pcm, std::size_t start, double lo_hz,
                     double hi_hz) {
    constexpr int N = 2048;
    std::vector<double> x(N);
    double total = 0;
    for (int n = 0; n < N; ++n) {
        const double a = 2 * std::numbers::pi * n / (N - 1);
        const double w =
            0.35875 - 0.48829 * std::cos(a) + 0.14128 * std::cos(2 * a) - 0.01168 * std::cos(3 * a);
        x[n] = pcm[start + n] * w;
        total += x[n] * x[n];
    }
    double band = 0;
    for (int k = int(std::ceil(lo_hz * N / RATE)); k <= int(hi_hz * N / RATE); ++k) {
        double re = 0, im = 0;
        for (int n = 0; n < N; ++n) {
            re += x[n] * std::cos(2 * std::numbers::pi * k * n / N);
            im -= x[n] * std::sin(2 * std::numbers::pi * k * n / N);
        }
        band += 2 * (re * re + im * im) / N;  // both halves of the spectrum
    }
    return band / total;
}

TEST(SpeakerSynth, AFastSweepHasNoAliasBelowItsPitch) {
    pc::SpeakerSynth synth(RATE);
    constexpr int STEP_US = 110;
    load_divisor(synth, 0, 2700);
    synth.port_write(0, 0x61, 0x03);
    for (int d = 2700; d > 800; --d) {
        load_divisor(synth, std::uint64_t(2700 - d) * STEP_US, d);
    }
    const std::uint64_t end_us = 1900 * STEP_US;
    synth.port_write(end_us, 0x61, 0x00);
    std::vector<std::int16_t> out;
    synth.render(end_us, out);
    // The divisor, and so the pitch, at each block's start is known; the
    // window's main lobe spans four bins (94 Hz), kept clear of the band.
    for (std::size_t start = 2400; start + 2048 < out.size(); start += 1024) {
        const double us = start * 1e6 / RATE - pc::SpeakerSynth::BLEP_LATENCY_SAMPLES * 1e6 / RATE;
        const double pitch = 1193182.0 / (2700 - us / STEP_US);
        EXPECT_LT(band_fraction(out, start, 150, pitch * 0.8 - 100), 1e-5) << pitch;
    }
}

}  // namespace
