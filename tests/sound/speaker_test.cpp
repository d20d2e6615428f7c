// SPDX-License-Identifier: GPL-3.0-or-later
// The speaker effects at the ports: what is written, when, and what stays
// untouched while sound is off.
#include "sound/speaker.h"

#include <gtest/gtest.h>

#include "lesson/lesson_state.h"
#include "lesson/random.h"
#include "platform/pc.h"
#include "sound/jingles.h"
#include "sound/port_recorder.h"
#include "sound/tunes.h"
#include "support/headless.h"

namespace {

using qc_test::PortRecorder;

// One tick of the 18.2065 Hz clock, in microseconds.
constexpr double TICK_US = 1e6 / 18.2065;

// Runs body on a fresh headless machine with sound on and a recorder in place.
template <typename Body>
void with_sound(int sound_on, Body body) {
    // STILL_RUNNING is the expected result because the body returns without ending the program.
    EXPECT_EQ(qc_test::run_headless({},
                                    [&] {
                                        lesson.sound_on = sound_on;
                                        // The recorder goes in on the running machine, so earlier
                                        // port writes are not in its list.
                                        body(PortRecorder::install());
                                    }),
              qc_test::STILL_RUNNING);
}

TEST(Speaker, NoiseRunsItsSequenceAndPulsesOnEvenStates) {
    with_sound(1, [](PortRecorder& ports) {
        // The state is global and outlives a call, so the sequence has to be started from a known
        // value.
        noise_state = 0;
        const struct {
            std::uint16_t state;
            bool pulses;
        } steps[] = {{0x1249, false}, {0x3492, true},  {0x58DB, false},
                     {0x7D64, true},  {0x81F5, false}, {0xA287, false}};
        for (const auto& step : steps) {
            ports.writes.clear();
            speaker_noise(1, 1);
            EXPECT_EQ(noise_state, step.state);
            if (step.pulses) {
                ASSERT_EQ(ports.writes.size(), 2u);
                EXPECT_EQ(ports.writes[0].value & 3, 2);  // cone out, timer gated off
                EXPECT_EQ(ports.writes[1].value & 3, 0);
            } else {
                EXPECT_TRUE(ports.writes.empty());
            }
        }
        // The state carries on: bursts x steps is one run of steps.
        noise_state = 0;
        // Two times three makes six steps, so the state must match the sixth entry of the table
        // above.
        speaker_noise(2, 3);
        EXPECT_EQ(noise_state, 0xA287);
    });
}

TEST(Speaker, SweepLoadsEveryDivisorDownToJustAboveItsEnd) {
    with_sound(1, [](PortRecorder& ports) {
        tone_sweep(2700, 800, 50);
        const std::vector<int> divisors = ports.divisors();
        // The start value is loaded twice, first on its own and then as step 1; step 1900 loads
        // 2701 - 1900 = 801, one above the end value.
        ASSERT_EQ(divisors.size(), 1901u);  // the first load, then 1900 steps
        EXPECT_EQ(divisors[0], 2700);
        for (int i = 1; i <= 1900; ++i) {
            ASSERT_EQ(divisors[i], 2701 - i);
        }
        // The last write clears the two low bits of port 0x61, which switches the speaker off.
        EXPECT_EQ(ports.writes.back().port, 0x61);
        EXPECT_EQ(ports.writes.back().value & 3, 0);
    });
}

TEST(Speaker, EffectsKeepTheOtherBitsOfPort61AndLeaveTheSpeakerOff) {
    with_sound(1, [](PortRecorder& ports) {
        pc::port_out(0x61, 0xF0);
        // Drops the write made just above, so the loop below sees only what the effects wrote.
        ports.writes.clear();
        play_tone(2712, 1);
        speaker_click();
        speaker_noise(4, 4);
        play_jingle();
        for (const auto& w : ports.writes) {
            if (w.port == 0x61) {
                // The mask leaves out the two speaker bits: 0xF2 and 0xF3 both pass as 0xF0.
                ASSERT_EQ(w.value & 0xFC, 0xF0);
            }
        }
        EXPECT_EQ(pc::port_in(0x61), 0xF0);
    });
}

TEST(Speaker, SoundOffIsSilentInstantAndDrawsNoRandomNumber) {
    seed_random(17);
    const int expected_draw = draw_random();
    with_sound(0, [&](PortRecorder& ports) {
        // Seeding again puts the generator back before the draw taken above. If an effect used a
        // number, the last check would get the second draw instead of the first.
        seed_random(17);
        const long long before = pc::testing::virtual_us();
        play_tone(2712, 18);
        speaker_click();
        speaker_noise(500, 6);
        play_jingle();
        play_tune(FINALE_TUNE, 48);
        EXPECT_EQ(pc::testing::virtual_us(), before);
        EXPECT_TRUE(ports.writes.empty());
        EXPECT_EQ(draw_random(), expected_draw);
    });
}

// Lets virtual time run on to the given tick (fractions allowed).
void run_to_tick(double tick) {
    const long long before = pc::testing::virtual_us();
    // One pass is timed to learn its length, and the rest of the way is then run as a number of
    // such passes. The tick counts from virtual time zero, so it must lie ahead of the present
    // moment, and a pass must take at least a microsecond or the division below fails.
    pc::spin(pc::Loop::farewell, 1);
    const long long pass_us = pc::testing::virtual_us() - before;
    const auto rest = static_cast<long long>(tick * TICK_US) - pc::testing::virtual_us();
    pc::spin(pc::Loop::farewell, static_cast<long>(rest / pass_us));
}

// A tone ends on the n-th tick boundary after its call, however near the
// next boundary it starts and across the wrap of the 16-bit count.
TEST(Speaker, ToneEndsOnATickBoundary) {
    const struct {
        double start_tick;
        int ticks;
    } cases[] = {{10.05, 1}, {10.98, 1}, {20.5, 4}, {65534.5, 3}};
    for (const auto& c : cases) {
        with_sound(1, [&](PortRecorder&) {
            run_to_tick(c.start_tick);
            // Rounding down gives the tick in progress: a start at 10.98 counts as 10, so a
            // one-tick tone ends at 11 after only 0.02 of a tick. From 65534.5, three ticks end at
            // 65537, past the wrap at 65536.
            const auto start_tick = static_cast<long long>(pc::testing::virtual_us() / TICK_US);
            play_tone(2712, static_cast<std::uint16_t>(c.ticks));
            EXPECT_NEAR(pc::testing::virtual_us() / TICK_US, double(start_tick + c.ticks), 0.001)
                << c.start_tick;
        });
    }
}

TEST(Speaker, ARunOfOneTickTonesMovesOnATickEach) {
    with_sound(1, [](PortRecorder&) {
        const std::uint16_t start = pc::ticks();
        for (int i = 0; i < 5; ++i) {
            play_tone(2712, 1);
        }
        // The subtraction is done in int, so the cast back to 16 bits keeps the difference right
        // if the count wraps between the readings.
        EXPECT_EQ(static_cast<std::uint16_t>(pc::ticks() - start), 5);
    });
}

TEST(Speaker, EveryJingleLastsATenthToOneAndAHalfSeconds) {
    with_sound(1, [](PortRecorder&) {
        bool played[4] = {};
        for (std::uint32_t seed = 1; seed < 100; ++seed) {
            seed_random(seed);
            // Looks ahead at the number play_jingle will draw, which is taken modulo 4 as the
            // jingle's index. The same seed is set again below so that the jingle gets that very
            // number.
            const int r = draw_random() % 4;
            if (played[r]) {
                continue;
            }
            played[r] = true;
            seed_random(seed);
            const long long start = pc::testing::virtual_us();
            play_jingle();
            const double seconds = (pc::testing::virtual_us() - start) / 1e6;
            EXPECT_GE(seconds, 0.1) << r;
            EXPECT_LE(seconds, 1.5) << r;
        }
        // Guards against a pass by omission: the 99 seeds must have reached all four indexes.
        EXPECT_TRUE(played[0] && played[1] && played[2] && played[3]);
    });
}

}  // namespace
