// The window held to the headless backend: the same key script runs through
// both, the window on SDL's off-screen video driver and its dummy sound
// device, and their traces and sound are compared. Every screen the headless
// run shows for a tenth of a second or more must be on show in the window for
// most of that time, and the sound the window hands its device must be the
// headless WAV's samples, none lost or cut.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/process.h"
#include "support/temp_dir.h"

namespace {

// A wrong answer ("Try again."), a right one (its jingle), the score, the
// activities menu, and the farewell; on the bundled course.
constexpr const char* KEYS =
    "Ann<Enter>12/01/88<Enter>y<Enter>n<Enter>1<Enter>1<Enter>3<Enter><Enter>zz<Enter><wait:300>"
    "-7<Enter><wait:300><Esc><wait:500>n<wait:300><Esc><wait:300><Bksp>6<Enter>";

// SDL's dummy sound device takes its samples by sleeping a buffer's time at a
// go, and on a busy machine those sleeps run long: it falls behind the clock
// by a few per cent, and the queue grows by what it lags. The program keeps
// the queue under 50 ms on a device that keeps time (the window figures in
// bench/, on a sound server); here its bound is that, and the dummy's lag.
constexpr long MAX_QUEUE_US = 100'000;

struct Frame {
    std::int64_t t_us = 0, wall_us = -1;
    std::string screen;
};

struct Trace {
    std::vector<Frame> frames;
    std::int64_t exit_us = -1;
    long handed = -1, short_samples = -1, max_queue_us = -1;
    std::int64_t ended_wall_us = -1;
};

Trace read_trace(const std::string& path) {
    Trace trace;
    std::istringstream lines(qc_test::contents(path));
    std::string line;
    while (std::getline(lines, line)) {
        long long t = 0, wall = -1;
        char screen[17] = {};
        long a = 0, b = 0, c = 0;
        long long ended = -1;
        if (std::sscanf(line.c_str(),
                        R"({"t":%lld,"ev":"frame","screen":"%16[0-9a-f]","wall":%lld)", &t, screen,
                        &wall) >= 2)
            trace.frames.push_back({t, wall, screen});
        else if (line.find(R"("ev":"exit")") != std::string::npos &&
                 std::sscanf(line.c_str(), R"({"t":%lld)", &t) == 1)
            trace.exit_us = t;
        else if (
            std::sscanf(
                line.c_str(),
                R"({"t":%lld,"ev":"sound","handed":%ld,"short":%ld,"max_queue_us":%ld,"wall":%lld)",
                &t, &a, &b, &c, &ended) == 5) {
            trace.ended_wall_us = ended;
            trace.handed = a;
            trace.short_samples = b;
            trace.max_queue_us = c;
        }
    }
    return trace;
}

// The sounds of a recording: its stretches between silences of a millisecond
// or more, each without the silence around it. The window leaves out long
// silences and puts a little before each sound; the sounds themselves must
// be the same samples.
std::vector<std::vector<std::int16_t>> sounds(const std::vector<std::int16_t>& pcm) {
    constexpr std::size_t GAP = 48;
    std::vector<std::vector<std::int16_t>> all;
    std::size_t i = 0;
    while (i < pcm.size()) {
        while (i < pcm.size() && pcm[i] == 0)
            ++i;
        std::size_t start = i, zeros = 0;
        for (; i < pcm.size() && zeros < GAP; ++i)
            zeros = pcm[i] == 0 ? zeros + 1 : 0;
        if (i > start)
            all.emplace_back(pcm.begin() + static_cast<std::ptrdiff_t>(start),
                             pcm.begin() + static_cast<std::ptrdiff_t>(i - zeros));
    }
    return all;
}

TEST(WindowPace, ShowsTheHeadlessScreensForAsLongAndPlaysTheSameSound) {
    const std::string program = std::string(QC_BUILD_DIR) + "/quad-crusher";
    if (!std::filesystem::exists(std::string(QC_BUILD_DIR) + "/disk/SIGNED.ADD"))
        GTEST_SKIP() << "no built course";
    qc_test::TempDir tmp;
    ASSERT_EQ(
        qc_test::wait_status(qc_test::spawn(
            {program, "--backend", "headless", "--keys", KEYS, "--frames", "1", "--screenshots",
             tmp / "frames", "--trace", tmp / "headless.jsonl", "--wav", tmp / "headless.wav"},
            {})),
        0);
    // A run in real time on a busy machine may be held up now and then (a
    // test beside it, another build): it counts when the program kept pace,
    // which the window's own figures tell; a fault shows in every run.
    Trace window;
    for (int run = 0; run < 3; ++run) {
        // The display and sound libraries keep a few blocks to the end, which
        // the sanitizer build would count as the program's leaks.
        ASSERT_EQ(qc_test::wait_status(
                      qc_test::spawn({program, "--keys", KEYS, "--trace", tmp / "window.jsonl",
                                      "--wav", tmp / "window.wav"},
                                     {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                      "ASAN_OPTIONS=detect_leaks=0"})),
                  0);
        window = read_trace(tmp / "window.jsonl");
        if (window.short_samples == 0 && window.max_queue_us < MAX_QUEUE_US)
            break;
    }
    const Trace headless = read_trace(tmp / "headless.jsonl");
    // The same keys at the same virtual times: the same run.
    ASSERT_GT(headless.exit_us, 5'000'000);
    EXPECT_EQ(window.exit_us, headless.exit_us);

    // How long the window showed each screen, by the wall clock, the last
    // until the program ended.
    ASSERT_FALSE(window.frames.empty());
    std::map<std::string, std::int64_t> shown_us;
    for (std::size_t i = 0; i < window.frames.size(); ++i)
        shown_us[window.frames[i].screen] +=
            (i + 1 < window.frames.size() ? window.frames[i + 1].wall_us : window.ended_wall_us) -
            window.frames[i].wall_us;
    int long_screens = 0;
    for (std::size_t i = 0; i < headless.frames.size(); ++i) {
        const Frame& f = headless.frames[i];
        std::int64_t end =
            i + 1 < headless.frames.size() ? headless.frames[i + 1].t_us : headless.exit_us;
        if (end - f.t_us < 100'000)
            continue;
        ++long_screens;
        EXPECT_GE(shown_us[f.screen], (end - f.t_us) * 8 / 10)
            << "screen " << f.screen << " at " << f.t_us / 1000 << " ms lasts "
            << (end - f.t_us) / 1000 << " ms headless";
    }
    // "Try again.", blinks of the cursor, the jingle's screen, the score, the
    // menu, the farewell.
    EXPECT_GE(long_screens, 6);

    const auto heard = sounds(qc_test::read_wav(tmp / "headless.wav"));
    const auto handed = sounds(qc_test::read_wav(tmp / "window.wav"));
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(handed.size(), heard.size());
    EXPECT_TRUE(handed == heard) << "the sound the device was handed differs";
    EXPECT_EQ(window.short_samples, 0) << "the device ran dry in the middle of a sound";
    EXPECT_GT(window.max_queue_us, 0);
    EXPECT_LT(window.max_queue_us, MAX_QUEUE_US);
}

}  // namespace
