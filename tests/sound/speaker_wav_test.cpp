// SPDX-License-Identifier: GPL-3.0-or-later
// The effects as heard: played on the headless machine, written to its WAV
// file and measured there.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "lesson/lesson_state.h"
#include "platform/pc.h"
#include "sound/speaker.h"
#include "support/headless.h"
#include "support/pcm_measure.h"
#include "support/process.h"

namespace {

using qc_test::read_wav;

constexpr int RATE = 48000;
constexpr double TICK_MS = 1000 / 18.2065;

void pause() {
    pc::spin(pc::Loop::try_again, 3000);  // a tenth of a second or so of silence
}

class SpeakerWav : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // One file per process: ctest runs each test of the suite in a process
        // of its own, at the same time.
        const std::string path =
            ::testing::TempDir() + "speaker_wav_test." + std::to_string(getpid()) + ".wav";
        const int status = qc_test::run_headless({"--wav", path}, [] {
            lesson.sound_on = 1;
            pause();
            play_tone(2712, 18);
            pause();
            play_tone(2712, 1);
            pause();
            play_tone(2712, 4);
            pause();
            speaker_noise(20, 100);
            pause();
            speaker_noise(20, 100);
            pause();
            pc::exit_program(0);
        });
        EXPECT_EQ(status, 0);
        pcm_ = read_wav(path);
        std::remove(path.c_str());
        spans_ = qc_test::sounding_spans(pcm_, RATE / 20);
    }

    static double span_ms(const qc_test::Span& s) { return (s.last - s.first) * 1000.0 / RATE; }

    static inline std::vector<std::int16_t> pcm_;
    static inline std::vector<qc_test::Span> spans_;
};

TEST_F(SpeakerWav, ToneSoundsAt440HzAndEachLastsItsTicks) {
    ASSERT_EQ(spans_.size(), 5u);
    const qc_test::Span& long_tone = spans_[0];
    EXPECT_NEAR(qc_test::zero_crossing_hz(pcm_, long_tone.first + RATE / 10,
                                          long_tone.last - RATE / 10, RATE),
                440.0, 2.2);
    const int ticks[] = {18, 1, 4};
    for (int i = 0; i < 3; ++i) {
        // The first tick is a partial one.
        EXPECT_NEAR(span_ms(spans_[i]), (ticks[i] - 0.5) * TICK_MS, 0.5 * TICK_MS) << ticks[i];
    }
}

// Band-passed (a mean over 8 samples less a mean over 64: roughly 0.7 to
// 6 kHz), so that the thump of the bursts' onset does not dominate and the same
// pulses falling at another fraction of a sample still look alike; compared at
// the best of a few small shifts. The same pattern correlates almost fully.
double best_correlation(const std::vector<std::int16_t>& pcm, std::size_t a, std::size_t b,
                        std::size_t length) {
    auto band = [&](std::size_t at) {
        std::vector<double> out(length);
        for (std::size_t i = 0; i < length; ++i) {
            double short_sum = 0, long_sum = 0;
            for (std::size_t k = 0; k < 64; ++k) {
                long_sum += pcm[at + i + k];
                short_sum += k >= 28 && k < 36 ? pcm[at + i + k] : 0;
            }
            out[i] = short_sum / 8 - long_sum / 64;
        }
        return out;
    };
    double best = -1;
    const std::vector<double> x = band(a);
    for (int lag = -2; lag <= 2; ++lag) {
        const std::vector<double> y = band(b + lag);
        double xy = 0, xx = 0, yy = 0;
        for (std::size_t i = 0; i < length; ++i) {
            xy += x[i] * y[i];
            xx += x[i] * x[i];
            yy += y[i] * y[i];
        }
        best = std::max(best, xy / std::sqrt(xx * yy));
    }
    return best;
}

TEST_F(SpeakerWav, TwoNoiseBurstsAlikeToTheCallDifferToTheEar) {
    ASSERT_EQ(spans_.size(), 5u);
    const qc_test::Span a = spans_[3], b = spans_[4];
    EXPECT_GT(span_ms(a), 1.0);
    EXPECT_NEAR(span_ms(a), span_ms(b), 0.5 * span_ms(a));
    const std::size_t length = std::min(a.last - a.first, b.last - b.first) - 70;
    EXPECT_LT(best_correlation(pcm_, a.first + 2, b.first + 2, length), 0.5);
}

}  // namespace
