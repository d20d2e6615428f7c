// SPDX-License-Identifier: GPL-3.0-or-later
// The window held to the headless backend: the same key script runs through
// both, the window on SDL's off-screen video driver and its dummy sound
// device, and their traces and sound are compared. Every screen the headless
// run shows for a tenth of a second or more must be on show in the window for
// most of that time, and the sound the window hands its device must be the
// headless WAV's samples, none lost or cut. Keys typed faster than the lesson
// reads them, as a quick typist's burst or a pasted answer comes, are all read.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "support/process.h"
#include "support/temp_dir.h"
#include "support/window_trace.h"

namespace {

using qc_test::read_trace;
using qc_test::sounds;
using qc_test::Trace;

// A wrong answer ("Try again."), a right one (its jingle), the score, the
// activities menu, and the farewell; on the bundled course.
constexpr const char* KEYS =
    "Ann<Enter>12/01/88<Enter>y<Enter>n<Enter>1<Enter>1<Enter>3<Enter><Enter>zz<Enter><wait:300>"
    "-7<Enter><wait:300><Esc><wait:500>n<wait:300><Esc><wait:300><Bksp>6<Enter>";

// SDL's dummy sound device takes its samples by sleeping a buffer's time at a
// go, and those sleeps run long: it falls behind the wall clock by a few per
// cent. The program keeps to it, and the queue stays as short as on a device
// that keeps time.
constexpr long MAX_QUEUE_US = 50'000;

TEST(WindowPace, ShowsTheHeadlessScreensForAsLongAndPlaysTheSameSound) {
    const std::string program = std::string(QC_BUILD_DIR) + "/quad-crusher";
    if (!std::filesystem::exists(std::string(QC_BUILD_DIR) + "/disk/SIGNED.ADD"))
        GTEST_SKIP() << "no built course";
    qc_test::TempDir tmp;
    ASSERT_EQ(qc_test::wait_status(qc_test::spawn(
                  {program, "--backend", "headless", "--keys", KEYS, "--frames", "1",
                   "--screenshots", tmp / "frames", "--trace", tmp / "headless.jsonl", "--wav",
                   tmp / "headless.wav", "--printer", tmp / "reports"},
                  {})),
              0);
    // A run in real time on a busy machine may be held up now and then (a
    // test beside it, another build): it counts when the program kept pace,
    // which the window's own figures tell; a fault shows in every run.
    Trace window;
    for (int run = 0; run < 3; ++run) {
        // The display and sound libraries keep a few blocks to the end, which
        // the sanitizer build would count as the program's leaks. Each run
        // starts afresh, as the headless one does, with no place kept.
        ASSERT_EQ(qc_test::wait_status(qc_test::spawn(
                      {program, "--keys", KEYS, "--trace", tmp / "window.jsonl", "--wav",
                       tmp / "window.wav", "--no-progress", "--printer", tmp / "reports"},
                      {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                       "ASAN_OPTIONS=detect_leaks=0"})),
                  0);
        window = read_trace(tmp / "window.jsonl");
        if (window.short_samples == 0 && window.lost == 0 && window.max_queue_us < MAX_QUEUE_US)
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
        const qc_test::Frame& f = headless.frames[i];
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
    EXPECT_EQ(window.lost, 0);
    EXPECT_GT(window.max_queue_us, 0);
    EXPECT_LT(window.max_queue_us, MAX_QUEUE_US);
}

// Thirty keys typed into the window at once, on a display of the test's own:
// twice what the PC's keyboard buffer holds, and every one is read, in order.
TEST(WindowPace, ABurstOfKeysIsReadWhole) {
    if (!qc_test::on_path("Xvfb") || !qc_test::on_path("xdotool"))
        GTEST_SKIP() << "needs Xvfb and xdotool";
    qc_test::PrivateDisplay x;
    ASSERT_TRUE(x.up()) << "Xvfb did not start on " << x.name();
    qc_test::TempDir tmp;
    const std::vector<std::string> env = {"DISPLAY=" + x.name(), "SDL_AUDIODRIVER=dummy",
                                          "ASAN_OPTIONS=detect_leaks=0"};
    pid_t program = qc_test::spawn(
        {std::string(QC_BUILD_DIR) + "/quad-crusher", "--trace", tmp / "trace.jsonl"}, env);
    EXPECT_EQ(qc_test::wait_status(qc_test::spawn({"xdotool", "search", "--sync", "--onlyvisible",
                                                   "--name", "QUAD-CRUSHER", "windowfocus"},
                                                  env)),
              0)
        << "no window";
    std::this_thread::sleep_for(std::chrono::milliseconds(500));  // at the name question
    // Held still while the keys are typed, the program finds all of them
    // waiting at once when it next looks, as if typed within a millisecond.
    const std::string burst = "abcdefghijklmnopqrstuvwxyz1234";
    kill(program, SIGSTOP);
    EXPECT_EQ(qc_test::wait_status(qc_test::spawn({"xdotool", "type", "--delay", "0", burst}, env)),
              0);
    kill(program, SIGCONT);
    std::string read;
    for (int i = 0; i < 250 && read.size() < burst.size(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        read = read_trace(tmp / "trace.jsonl").keys;
    }
    EXPECT_EQ(read, burst);
    kill(program, SIGTERM);
    EXPECT_EQ(qc_test::wait_status(program), 0);
}

}  // namespace
