// SPDX-License-Identifier: GPL-3.0-or-later
// The window's sound on a device that stalls: SDL's disk sound driver writes
// what the device plays into a pipe, which the test reads as a sound server
// would, and then stops reading, for a moment or for good. A moment's stall
// holds the program, and not a sample is lost; a device that stops for good
// holds it only briefly, is said once, and the program goes on to its end.
// And on a device that, as a sound server does, takes its sound in bursts and
// on waking after a quiet spell asks for all its buffer holds at once, a
// lesson's sounds are handed on whole, sample for sample as headless.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "support/process.h"
#include "support/temp_dir.h"
#include "support/window_trace.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* MESSAGE = "the sound device stopped taking sound";
// The stall comes this far into the demo's third sound, a sweep of 0.7 s.
constexpr std::size_t STALL_AT = 48000 / 5;
const std::vector<std::string> JINGLES = {"--demo", "jingles"};
// Three right answers of Signed Numbers, Add, with a second between them: a
// praise after every quiet spell.
const std::vector<std::string> LESSON = {
    "--no-progress", "--keys",
    "Ann<Enter>12/01/88<Enter>y<Enter>n<Enter>1<Enter>1<Enter>3<Enter><Enter><wait:1000>"
    "-7<Enter><wait:1000>-11<Enter><wait:1000>-5<Enter><wait:1500><Esc><wait:500>n"
    "<wait:300><Esc><wait:300><Bksp>6<Enter>"};

std::string program() {
    return std::string(QC_BUILD_DIR) + "/quad-crusher";
}

struct DeviceRun {
    int status = -1;       // -2: it did not end
    double seconds = 0;    // from start to end, by the wall clock
    bool stalled = false;  // the third sound came, and the pipe was left unread
    std::vector<std::int16_t> played;
    std::string errors;
    qc_test::Trace trace;
};

// Counts the sounds the device plays, as they come: a sound starts after a
// millisecond of silence.
struct SoundCounter {
    int sounds = 0;
    std::size_t zeros = 48, into_last = 0;
    void add(std::int16_t v) {
        if (v != 0 && zeros >= 48) {
            ++sounds;
            into_last = 0;
        }
        zeros = v == 0 ? zeros + 1 : 0;
        ++into_last;
    }
};

// How the test reads the device's pipe.
struct Reader {
    // From STALL_AT samples into the third sound the pipe is left unread for
    // stall_ms, for good when that is negative; 0: never.
    int stall_ms = 0;
    // Read in bursts of this many milliseconds of sound, each when its time
    // has come; the device writes as fast as the pipe takes it (0: the pipe
    // is read as it fills, and the device keeps its own pace).
    int burst_ms = 0;
};

// The program in the window with these options, its sound device a pipe read here.
DeviceRun run_on_pipe(const qc_test::TempDir& tmp, const std::vector<std::string>& options,
                      Reader reader) {
    int stall_ms = reader.stall_ms;
    DeviceRun run;
    const std::string pipe = tmp / "device";
    if (mkfifo(pipe.c_str(), 0600) != 0)
        return run;
    int fd = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    // A short pipe, as a sound server keeps a short buffer.
    fcntl(fd, F_SETPIPE_SZ, 4096);
    const std::string trace = tmp / "trace.jsonl";
    const auto start = Clock::now();
    auto seconds = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
    constexpr auto npos = std::string::npos;
    // The sound library keeps a few blocks to the end, which the sanitizer
    // build would count as the program's leaks.
    std::vector<std::string> args = {program(), "--trace", trace};
    args.insert(args.end(), options.begin(), options.end());
    pid_t pid =
        qc_test::spawn(args,
                       {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=disk",
                        "SDL_DISKAUDIOFILE=" + pipe, "ASAN_OPTIONS=detect_leaks=0",
                        "SDL_DISKAUDIODELAY=" + std::string(reader.burst_ms > 0 ? "0" : "5")},
                       tmp / "errors");
    SoundCounter counter;
    Clock::time_point resume{};
    std::string bytes;
    // At most this much read at a time (all there is, unless in bursts).
    const std::size_t burst_bytes =
        reader.burst_ms > 0 ? static_cast<std::size_t>(reader.burst_ms) * 96 : 4096;
    auto drain = [&] {
        char buffer[4096];
        ssize_t n;
        while ((n = read(fd, buffer, burst_bytes)) > 0) {
            bytes.append(buffer, static_cast<std::size_t>(n));
            for (; run.played.size() * 2 + 1 < bytes.size();) {
                std::size_t i = run.played.size() * 2;
                auto v = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) |
                                                   static_cast<unsigned char>(bytes[i + 1]) << 8);
                run.played.push_back(v);
                counter.add(v);
                if (stall_ms != 0 && !run.stalled && counter.sounds == 3 &&
                    counter.into_last >= STALL_AT) {
                    run.stalled = true;
                    resume = Clock::now() + std::chrono::milliseconds(stall_ms);
                    return;
                }
            }
        }
    };
    for (;;) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            break;
        }
        if (Clock::now() - start > std::chrono::seconds(30)) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            run.status = -2;
            break;
        }
        if (run.stalled && (stall_ms < 0 || Clock::now() < resume)) {
            // Stopped for good, until the program has come to its end (its
            // trace's last line): the C library then flushes the disk
            // driver's file, which would wait on the pipe for good as well.
            if (stall_ms < 0 && qc_test::contents(trace).find(R"("ev":"exit")") != npos) {
                run.seconds = seconds();
                stall_ms = 0;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            continue;
        }
        if (reader.burst_ms > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(reader.burst_ms));
        } else {
            pollfd p{fd, POLLIN, 0};
            poll(&p, 1, 5);
        }
        drain();
    }
    if (run.seconds == 0)
        run.seconds = seconds();
    drain();
    close(fd);
    run.errors = qc_test::contents(tmp / "errors");
    run.trace = qc_test::read_trace(trace);
    return run;
}

struct Headless {
    std::vector<std::vector<std::int16_t>> sounds;
    std::int64_t exit_us = -1;
};

Headless run_headless(const qc_test::TempDir& tmp, const std::vector<std::string>& options) {
    Headless h;
    std::vector<std::string> args = {
        program(), "--backend",         "headless", "--trace", tmp / "headless.jsonl",
        "--wav",   tmp / "headless.wav"};
    args.insert(args.end(), options.begin(), options.end());
    if (qc_test::wait_status(qc_test::spawn(args, {})) != 0)
        return h;
    h.sounds = qc_test::sounds(qc_test::read_wav(tmp / "headless.wav"));
    h.exit_us = qc_test::read_trace(tmp / "headless.jsonl").exit_us;
    return h;
}

std::size_t times_said(const std::string& errors) {
    std::size_t n = 0;
    for (auto at = errors.find(MESSAGE); at != std::string::npos; at = errors.find(MESSAGE, at + 1))
        ++n;
    return n;
}

TEST(WindowSound, AStallOfTheDeviceHoldsTheProgramAndLosesNothing) {
    qc_test::TempDir tmp;
    const Headless headless = run_headless(tmp, JINGLES);
    ASSERT_EQ(headless.sounds.size(), 4u);
    const DeviceRun run = run_on_pipe(tmp, JINGLES, {.stall_ms = 500});
    if (run.played.empty())
        GTEST_SKIP() << "no disk sound driver: " << run.errors;
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_TRUE(run.stalled);
    EXPECT_EQ(run.trace.exit_us, headless.exit_us);
    EXPECT_TRUE(qc_test::sounds(run.played) == headless.sounds)
        << "the device played other sound than headless";
    EXPECT_EQ(run.trace.lost, 0);
    EXPECT_GT(run.trace.max_queue_us, 0);
    EXPECT_LE(run.trace.max_queue_us, 50'000);
    EXPECT_EQ(times_said(run.errors), 0u) << run.errors;
}

TEST(WindowSound, ADeviceThatStopsForGoodIsSaidOnceAndNotWaitedFor) {
    qc_test::TempDir tmp;
    const Headless headless = run_headless(tmp, JINGLES);
    ASSERT_EQ(headless.sounds.size(), 4u);
    const DeviceRun run = run_on_pipe(tmp, JINGLES, {.stall_ms = -1});
    if (run.played.empty())
        GTEST_SKIP() << "no disk sound driver: " << run.errors;
    ASSERT_EQ(run.status, 0) << "the program did not end: " << run.errors;
    ASSERT_TRUE(run.stalled);
    // The whole run, held only for a moment.
    EXPECT_EQ(run.trace.exit_us, headless.exit_us);
    EXPECT_LT(run.seconds, static_cast<double>(headless.exit_us) / 1e6 + 2.5);
    EXPECT_EQ(times_said(run.errors), 1u) << run.errors;
    // What the device played before it stopped is whole; what came after is
    // counted as lost.
    const auto played = qc_test::sounds(run.played);
    ASSERT_GE(played.size(), 3u);
    EXPECT_TRUE(played[0] == headless.sounds[0] && played[1] == headless.sounds[1]);
    EXPECT_GT(run.trace.lost, 0);
}

TEST(WindowSound, ADeviceThatWakesWithABurstGetsEverySoundWhole) {
    if (!std::filesystem::exists(std::string(QC_BUILD_DIR) + "/disk/SIGNED.ADD"))
        GTEST_SKIP() << "no built course";
    qc_test::TempDir tmp;
    const Headless headless = run_headless(tmp, LESSON);
    ASSERT_EQ(headless.sounds.size(), 3u);
    const DeviceRun run = run_on_pipe(tmp, LESSON, {.burst_ms = 20});
    if (run.played.empty())
        GTEST_SKIP() << "no disk sound driver: " << run.errors;
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.trace.exit_us, headless.exit_us);
    const auto played = qc_test::sounds(run.played);
    EXPECT_EQ(played.size(), headless.sounds.size());
    EXPECT_TRUE(played == headless.sounds) << "the device played other sound than headless";
    EXPECT_EQ(run.trace.short_samples, 0);
    EXPECT_EQ(run.trace.lost, 0);
}

}  // namespace
