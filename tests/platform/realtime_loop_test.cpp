// SPDX-License-Identifier: GPL-3.0-or-later
// The real-time loop in-process, on a fake host: a clock that moves only while
// the loop waits, keys typed at given moments, a display that keeps what it
// was shown, and a sound device that takes its samples by that clock. The
// device behaves as a sound server does: asleep through a quiet spell, and on
// waking it takes sound well ahead of the clock at once. The lesson's own
// jingles, with quiet spells between them, must reach it sample for sample as
// the headless backend makes them, each sound at its own time, while the
// program keeps to the clock; a key ends a sleep at once; a device that lags
// holds the program's clock instead of losing sound.
#include "platform/realtime/realtime_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <vector>

#include "platform/hardware/speaker_synth.h"
#include "platform/machine/machine.h"
#include "sound/jingles.h"
#include "support/headless.h"
#include "support/process.h"
#include "support/temp_dir.h"
#include "support/window_trace.h"

namespace {

constexpr std::int64_t MS = 1'000'000;
constexpr std::int64_t START_NS = 5'000 * MS;  // the fake clock at the start
constexpr std::int64_t BUFFER = 240;           // the device's buffer, 5 ms

// The window's shape of the loop.
constexpr pc::LoopShape SHAPE{.service_every_ns = 8 * MS,
                              .sleep_piece_ns = 8 * MS,
                              .key_wait_sounding_ms = 8,
                              .idle_look_ns = 0,
                              .sound = {.piece_samples = 0, .hold_samples = 960}};

struct FakeHost final : pc::HostEvents, pc::HostFrames, pc::HostSound {
    std::int64_t wall = START_NS;
    std::deque<std::pair<std::int64_t, pc::KeyStroke>> keys;  // typed at wall times
    std::vector<std::uint8_t> shown = std::vector<std::uint8_t>(pc::VIDEO_BYTES, 0);
    std::int64_t lit_shown_ns[2] = {-1, -1};  // when video bytes 0 and 1 were first shown lit

    // The device: takes buffers by the clock, this far ahead of it once awake
    // (a sound server's wake-up); at rate_percent of the clock's pace.
    std::int64_t reach_samples = 4 * BUFFER;
    int rate_percent = 100;
    bool asleep = true, resting = false;
    std::int64_t taken = 0, woke_ns = 0;  // samples taken since it woke
    std::deque<std::int16_t> queue;
    std::vector<std::int16_t> played;
    std::vector<std::int64_t> sound_starts_ns;  // when each sound's first sample plays
    long short_samples = 0;

    std::int64_t wall_ns() override { return wall; }
    bool wait(int ms) override {
        const std::int64_t end = wall + ms * MS;
        bool typed = false;
        while (wall < end && !typed) {
            wall = std::min(end, wall + MS / 4);
            if (!keys.empty() && keys.front().first <= wall) {
                pc::type_key(keys.front().second);
                keys.pop_front();
                typed = true;
            }
            take();
        }
        return typed;
    }

    bool changed(const std::uint8_t* video) override {
        return !std::equal(shown.begin(), shown.end(), video);
    }
    bool present(const std::uint8_t* video, bool) override {
        if (!changed(video))
            return false;
        shown.assign(video, video + pc::VIDEO_BYTES);
        for (int i : {0, 1})
            if (shown[i] != 0 && lit_shown_ns[i] < 0)
                lit_shown_ns[i] = wall;
        return true;
    }
    std::int64_t ns_until_due() override { return 0; }

    void play(const std::int16_t* samples, std::size_t count) override {
        bool quiet = std::all_of(samples, samples + count, [](std::int16_t v) { return v == 0; });
        if (quiet && asleep)
            return;
        queue.insert(queue.end(), samples, samples + count);
        resting = false;
        if (asleep) {
            asleep = false;
            woke_ns = wall;
            taken = 0;
        }
    }
    void rest() override {
        resting = true;
        if (queue.empty())
            asleep = true;
    }
    bool full(std::size_t coming) override {
        return queue.size() + coming >= static_cast<std::size_t>(35 * 48);
    }
    std::size_t queued() override { return asleep ? 0 : queue.size(); }
    std::int64_t reach_ns() override { return (reach_samples + BUFFER) * 1'000'000 / 48; }

    // Whole buffers, as far ahead of the clock as the device reaches; what is
    // not queued in time is a gap.
    void take() {
        while (!asleep &&
               taken * 100 < (wall - woke_ns) * pc::SAMPLE_RATE / 1'000'000'000 * rate_percent +
                                 reach_samples * 100) {
            for (std::int64_t i = 0; i < BUFFER; ++i) {
                std::int16_t v = 0;
                if (!queue.empty()) {
                    v = queue.front();
                    queue.pop_front();
                } else if (!resting) {
                    ++short_samples;
                }
                const auto at = static_cast<std::int64_t>(played.size());
                if (v != 0 && at - last_sound_ > 48)
                    sound_starts_ns.push_back(woke_ns +
                                              (taken + i) * 1'000'000 / 48 * 100 / rate_percent);
                if (v != 0)
                    last_sound_ = at;
                played.push_back(v);
            }
            taken += BUFFER;
            if (queue.empty() && resting)
                asleep = true;
        }
    }
    std::int64_t last_sound_ = -1000;  // where the last sounding sample was played
};

class LoopBackend final : public pc::Backend {
  public:
    explicit LoopBackend(FakeHost& host) : loop(pc::machine(), SHAPE, host, host, host) {}
    void time_passed() override { loop.time_passed(); }
    void keyboard_idle() override { loop.keyboard_idle(); }
    bool wait_for_key() override { return loop.wait_for_key(); }
    void port_written(int port, std::uint8_t value) override { loop.port_written(port, value); }
    pc::RealtimeLoop loop;
};

// The keyboard polled for a while, as a lesson does at a blinking cursor.
void poll_for(std::int64_t ns) {
    for (std::int64_t end = pc::machine().now_ns + ns; pc::machine().now_ns < end;)
        pc::key_peek();
}

// The virtual times the screen was lit, in a quiet spell and as a sound
// ended, and the second jingle began.
std::int64_t lit_ns[2] = {}, second_ns = 0;

// Three jingles with quiet spells between them, the screen lit between the
// first two.
void lesson_sounds() {
    play_jingle_number(0);
    poll_for(900 * MS);
    pc::video_memory()[0] = 0xFF;
    lit_ns[0] = pc::machine().now_ns;
    poll_for(300 * MS);
    second_ns = pc::machine().now_ns;
    play_jingle_number(2);
    pc::video_memory()[1] = 0xFF;
    lit_ns[1] = pc::machine().now_ns;
    poll_for(1'500 * MS);
    play_jingle_number(3);
    poll_for(100 * MS);
}

// The same on the headless backend, its WAV's sounds.
std::vector<std::vector<std::int16_t>> headless_sounds() {
    qc_test::TempDir tmp;
    // A key at the end keeps the keyboard from counting as given up.
    EXPECT_EQ(qc_test::run_headless({"--keys", "<wait:9000>x", "--wav", tmp / "h.wav"},
                                    [] {
                                        lesson_sounds();
                                        pc::exit_program(0);
                                    }),
              0);
    return qc_test::sounds(qc_test::read_wav(tmp / "h.wav"));
}

// Runs body on the loop over host; the virtual time it ended at.
std::int64_t run_on(FakeHost& host, void (*body)()) {
    EXPECT_EQ(pc::testing::start({}), -1);
    pc::machine().backend = std::make_unique<LoopBackend>(host);
    auto& loop = static_cast<LoopBackend&>(*pc::machine().backend).loop;
    body();
    loop.make_sound(pc::machine().now_ns +
                    pc::SpeakerSynth::BLEP_LATENCY_SAMPLES * 1'000'000'000LL / pc::SAMPLE_RATE);
    host.wait(100);
    return pc::machine().now_ns;
}

TEST(RealtimeLoop, AWakingDeviceGetsEverySoundWholeAtItsTime) {
    const auto heard = headless_sounds();
    ASSERT_EQ(heard.size(), 3u);
    struct Case {
        const char* device;
        std::int64_t reach_samples;
    };
    for (const Case& c :
         {Case{"two buffers at once", 2 * BUFFER}, Case{"six buffers at once", 6 * BUFFER}}) {
        SCOPED_TRACE(c.device);
        FakeHost host;
        host.reach_samples = c.reach_samples;
        const std::int64_t ended = run_on(host, lesson_sounds);
        EXPECT_TRUE(qc_test::sounds(host.played) == heard) << "the device played other sound";
        EXPECT_EQ(host.short_samples, 0);
        // The program kept to the clock, ahead of it at the end by no more
        // than its sound's lead.
        const std::int64_t ahead = ended - (host.wall - START_NS - 100 * MS);
        EXPECT_GE(ahead, -5 * MS);
        EXPECT_LE(ahead, 50 * MS);
        // The lit screens shown at their time, within a look and what the
        // device held the clock for, while the program ran on with the
        // sound's lead; the second jingle, which began while
        // the program ran far ahead at the keyboard, played at its time too.
        for (int i : {0, 1})
            EXPECT_NEAR(static_cast<double>(host.lit_shown_ns[i] - START_NS),
                        static_cast<double>(lit_ns[i]), 5.0 * MS)
                << "screen " << i;
        ASSERT_EQ(host.sound_starts_ns.size(), 3u);
        EXPECT_NEAR(static_cast<double>(host.sound_starts_ns[1] - START_NS),
                    static_cast<double>(second_ns), 2.5 * MS);
    }
}

TEST(RealtimeLoop, AKeyEndsASleepAtOnce) {
    FakeHost host;
    host.keys.push_back({START_NS + 700 * MS, pc::KeyStroke{'a', 0x1E}});
    EXPECT_EQ(pc::testing::start({}), -1);
    pc::machine().backend = std::make_unique<LoopBackend>(host);
    // A program at a blinking cursor, polling for a key.
    while (pc::key_peek() == 0)
        ;
    EXPECT_NEAR(static_cast<double>(host.wall - START_NS), 700.0 * MS, 1.0 * MS);
}

TEST(RealtimeLoop, ADeviceThatLagsHoldsTheProgramAndLosesNothing) {
    const auto heard = headless_sounds();
    FakeHost host;
    host.rate_percent = 80;
    run_on(host, lesson_sounds);
    EXPECT_TRUE(qc_test::sounds(host.played) == heard) << "the device played other sound";
    EXPECT_EQ(host.short_samples, 0);
}

}  // namespace
