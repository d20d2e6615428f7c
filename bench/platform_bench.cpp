// SPDX-License-Identifier: GPL-3.0-or-later
// The window's costs: a frame turned into pixels and shown must take a small
// part of a display frame; and, measured on the real program under a display
// (bench/window_bench.sh gives it a private Xvfb), the time from the start of
// the process to the title on screen and the CPU the program burns while it
// waits at the name question.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "platform/host/data_folder.h"
#include "platform/sdl/frame_presenter.h"
#include "platform/sdl/frame_scaler.h"
#include "window_support.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using qc_bench::cpu_seconds;
using qc_bench::find_window;
using qc_bench::start_program;
using qc_bench::stop_program;

// A whole new screen (an animation's scroll) scaled to the default window.
void BM_ScaleWholeFrame(benchmark::State& state) {
    std::array<std::uint8_t, 16384> video{};
    pc::FrameScaler scaler;
    scaler.resize(960, 720);
    std::uint8_t frame = 0;
    for (auto _ : state) {
        ++frame;
        for (std::size_t i = 0; i < video.size(); ++i)
            video[i] = static_cast<std::uint8_t>(i * 37 + frame);
        benchmark::DoNotOptimize(scaler.update(video.data()));
    }
}
BENCHMARK(BM_ScaleWholeFrame)->Unit(benchmark::kMillisecond);

// A blinking cursor: one cell changes.
void BM_ScaleOneCell(benchmark::State& state) {
    std::array<std::uint8_t, 16384> video{};
    pc::FrameScaler scaler;
    scaler.resize(960, 720);
    scaler.update(video.data());
    for (auto _ : state) {
        video[80 * 50 + 20] ^= 0xFF;
        benchmark::DoNotOptimize(scaler.update(video.data()));
    }
}
BENCHMARK(BM_ScaleOneCell);

// --- the real program under the display ------------------------------------

// True once a white pixel shows in the band where the title is drawn.
bool title_shown(Display* display, Window window) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) == 0 ||
        attributes.map_state != IsViewable)
        return false;
    int top = attributes.height * 20 / 200, height = attributes.height * 20 / 200;
    XImage* image = XGetImage(display, window, 0, top, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (image == nullptr)
        return false;
    bool white = false;
    for (int y = 0; y < height && !white; y += 2)
        for (int x = 0; x < attributes.width && !white; ++x)
            white = (XGetPixel(image, x, y) & 0xFFFFFF) == 0xFFFFFF;
    XDestroyImage(image);
    return white;
}

// Starts the program and waits for its title; the seconds it took, or -1.
double start_to_title(Display* display, pid_t& pid) {
    auto start = Clock::now();
    pid = start_program(pc::program_folder() + "/quad-crusher");
    if (pid < 0)
        return -1;
    while (Clock::now() - start < std::chrono::seconds(10)) {
        Window window = find_window(display, "QUAD-CRUSHER");
        if (window != 0 && title_shown(display, window))
            return std::chrono::duration<double>(Clock::now() - start).count();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return -1;
}

void BM_WindowStartToTitle(benchmark::State& state) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        state.SkipWithError("no display");
        return;
    }
    for (auto _ : state) {
        pid_t pid = -1;
        double seconds = start_to_title(display, pid);
        if (pid > 0)
            stop_program(pid);
        if (seconds < 0) {
            state.SkipWithError("the title never showed");
            break;
        }
        state.SetIterationTime(seconds);
    }
    XCloseDisplay(display);
}
BENCHMARK(BM_WindowStartToTitle)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_WindowIdleAtNameQuestion(benchmark::State& state) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        state.SkipWithError("no display");
        return;
    }
    for (auto _ : state) {
        pid_t pid = -1;
        if (start_to_title(display, pid) < 0) {
            state.SkipWithError("the title never showed");
            if (pid > 0)
                stop_program(pid);
            break;
        }
        std::this_thread::sleep_for(std::chrono::seconds(1));  // the name question is up
        double before = cpu_seconds(pid);
        std::this_thread::sleep_for(std::chrono::seconds(10));
        double used = cpu_seconds(pid) - before;
        stop_program(pid);
        state.counters["cpu_percent"] = used / 10.0 * 100.0;
        state.SetIterationTime(10.0);
    }
    XCloseDisplay(display);
}
BENCHMARK(BM_WindowIdleAtNameQuestion)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// One window for both benchmarks: SDL does not take to a second start in one
// process on this display.
pc::FramePresenter* window(std::string& error) {
    static std::optional<pc::FramePresenter> presenter = pc::FramePresenter::open(3, false, error);
    return presenter ? &*presenter : nullptr;
}

void BM_WindowPresentFrame(benchmark::State& state) {
    std::string error;
    pc::FramePresenter* presenter = window(error);
    if (presenter == nullptr) {
        state.SkipWithError(("no display: " + error).c_str());
        return;
    }
    std::array<std::uint8_t, 16384> video{};
    std::uint8_t frame = 0;
    for (auto _ : state) {
        ++frame;
        for (std::size_t i = 0; i < video.size(); ++i)
            video[i] = static_cast<std::uint8_t>(i * 37 + frame);
        presenter->present(video.data());
    }
}
BENCHMARK(BM_WindowPresentFrame)->Unit(benchmark::kMillisecond);

// The cursor blinking: one cell changed and shown.
void BM_WindowPresentOneCell(benchmark::State& state) {
    std::string error;
    pc::FramePresenter* presenter = window(error);
    if (presenter == nullptr) {
        state.SkipWithError(("no display: " + error).c_str());
        return;
    }
    std::array<std::uint8_t, 16384> video{};
    presenter->present(video.data());
    for (auto _ : state) {
        video[80 * 50 + 20] ^= 0xFF;
        presenter->present(video.data());
    }
}
BENCHMARK(BM_WindowPresentOneCell);

}  // namespace
