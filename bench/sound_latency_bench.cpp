// SPDX-License-Identifier: GPL-3.0-or-later
// Key to sound: Enter on a right answer in the program's window to the first
// sample of its praise at the sound server's sink, beside the least SDL
// program that sounds a key (minimal/minimal_beep.cpp), in the same run. The
// sink's monitor is read through parec as it plays; a sample's time is when
// its piece arrived, less the samples after it in that piece, so both figures
// carry the same monitor's delay. bench/sound_bench.sh starts a null sink and
// a display for it.
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/host/data_folder.h"
#include "window_support.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// The dialog answered and Signed Numbers, Add, chosen in Solve It: the first
// problem waits for its answer. Then the answers of the first eight problems.
constexpr const char* TO_THE_FIRST_PROBLEM =
    "Ann<Enter>12/01/88<Enter>y<Enter>n<Enter>1<Enter>1<Enter>3<Enter><Enter>";
const std::vector<std::string> ANSWERS = {"-7", "-11", "-5", "-9", "-4", "-3", "-6", "5"};

// A sample this loud starts a sound after a quiet spell of QUIET_SAMPLES.
constexpr int LOUD = 200;
constexpr long QUIET_SAMPLES = 48 * 20;

// The sink's monitor as it plays: the times sounds started at.
class Monitor {
  public:
    Monitor() {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        std::string args[] = {
            "parec",        "-d",           "@DEFAULT_MONITOR@", "--raw",
            "--rate=48000", "--channels=1", "--format=s16le",    "--latency-msec=2"};
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawnp(&pid_, "parec", &actions, nullptr, argv.data(), environ) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        fd_ = fds[0];
        if (pid_ > 0)
            reader_ = std::thread([this] { run(); });
    }
    ~Monitor() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        if (reader_.joinable())
            reader_.join();
        if (fd_ >= 0)
            close(fd_);
    }
    bool running() const { return pid_ > 0; }

    // The first sound that started after t, within a second; the time it
    // started, or nothing.
    bool sound_after(Clock::time_point t, Clock::time_point& at) {
        for (auto end = t + std::chrono::seconds(1); Clock::now() < end;) {
            {
                std::lock_guard<std::mutex> lock(mutex_);
                for (Clock::time_point s : starts_)
                    if (s >= t - std::chrono::milliseconds(1)) {
                        at = s;
                        return true;
                    }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

  private:
    void run() {
        std::vector<std::int16_t> piece(4096);
        long quiet = QUIET_SAMPLES;
        for (;;) {
            ssize_t n = read(fd_, piece.data(), piece.size() * sizeof(std::int16_t));
            if (n <= 0)
                return;
            const Clock::time_point came = Clock::now();
            const auto count = static_cast<std::size_t>(n) / sizeof(std::int16_t);
            for (std::size_t i = 0; i < count; ++i) {
                if (std::abs(piece[i]) > LOUD) {
                    if (quiet >= QUIET_SAMPLES) {
                        std::lock_guard<std::mutex> lock(mutex_);
                        starts_.push_back(
                            came - std::chrono::microseconds((count - i) * 1'000'000 / 48'000));
                    }
                    quiet = 0;
                } else {
                    ++quiet;
                }
            }
        }
    }

    pid_t pid_ = -1;
    int fd_ = -1;
    std::thread reader_;
    std::mutex mutex_;
    std::vector<Clock::time_point> starts_;
};

KeySym key_of(char c) {
    return c == '-' ? XK_minus : static_cast<KeySym>(XK_0 + (c - '0'));
}

Window wait_for_window(Display* display, const char* title) {
    Window window = 0;
    for (auto end = Clock::now() + std::chrono::seconds(10); window == 0 && Clock::now() < end;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        window = qc_bench::find_window(display, title);
    }
    return window;
}

void report(benchmark::State& state, std::vector<double> ms) {
    if (ms.empty()) {
        state.SkipWithError("no sound came");
        return;
    }
    std::sort(ms.begin(), ms.end());
    state.SetIterationTime(ms[ms.size() / 2] / 1000);
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["min_ms"] = ms.front();
    state.counters["max_ms"] = ms.back();
    state.counters["sounds"] = static_cast<double>(ms.size());
}

// Enter sent now; how long until the sink played a sound, in milliseconds.
bool enter_to_sound(Display* display, Window window, Monitor& monitor, double& ms) {
    const Clock::time_point sent = Clock::now();
    qc_bench::send_key(display, window, XK_Return);
    Clock::time_point heard;
    if (!monitor.sound_after(sent, heard))
        return false;
    ms = std::chrono::duration<double, std::milli>(heard - sent).count();
    return true;
}

// What is measured: a program, what it is started with, its window's title,
// how long it takes to be ready, and whether each Enter answers a problem.
struct Target {
    const char* program;
    std::vector<std::string> args;
    const char* title;
    int settle_ms;
    bool answers;
};

void key_to_sound(benchmark::State& state, const Target& t) {
    Display* display = XOpenDisplay(nullptr);
    Monitor monitor;
    if (display == nullptr || !monitor.running()) {
        state.SkipWithError("needs a display and parec");
        return;
    }
    pid_t pid = qc_bench::start_program(pc::program_folder() + "/" + t.program, t.args);
    Window window = wait_for_window(display, t.title);
    std::vector<double> ms;
    for (auto _ : state) {
        if (window == 0) {
            state.SkipWithError("no window");
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(t.settle_ms));
        for (const std::string& answer : ANSWERS) {
            if (t.answers) {
                for (char c : answer) {
                    qc_bench::send_key(display, window, key_of(c));
                    std::this_thread::sleep_for(std::chrono::milliseconds(60));
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(400));
            }
            double one = 0;
            if (enter_to_sound(display, window, monitor, one))
                ms.push_back(one);
            // The praise, and the next problem.
            std::this_thread::sleep_for(std::chrono::milliseconds(t.answers ? 1800 : 800));
        }
        report(state, ms);
    }
    if (pid > 0)
        qc_bench::stop_program(pid);
    XCloseDisplay(display);
}

void BM_WindowKeyToSound(benchmark::State& state) {
    key_to_sound(state, {"quad-crusher",
                         {"--no-progress", "--keys", TO_THE_FIRST_PROBLEM},
                         "QUAD-CRUSHER",
                         3000,
                         true});
}
void BM_MinimalSdlKeyToSound(benchmark::State& state) {
    key_to_sound(state, {"qc_minimal_beep", {}, "QC-BEEP", 1500, false});
}

}  // namespace

BENCHMARK(BM_WindowKeyToSound)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MinimalSdlKeyToSound)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
