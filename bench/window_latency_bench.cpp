// SPDX-License-Identifier: GPL-3.0-or-later
// Key to pixel and idle CPU at a blinking cursor: the program's window at the
// name question beside the least SDL program (minimal/minimal_window.cpp),
// both in the same run on the same display. A key goes to the window as the
// X server would send it; the time runs until the character shows.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/host/data_folder.h"
#include "window_support.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Target {
    const char* program;
    const char* title;
    // Where a typed character shows, as fractions of the window: left, top,
    // right, bottom.
    double left, top, right, bottom;
};

// The name's field: from column 16 of row 65 on (the screen is 320 x 200).
constexpr Target QUAD_CRUSHER{"quad-crusher", "QUAD-CRUSHER", 128 / 320.0, 64 / 200.0, 1.0,
                              74 / 200.0};
constexpr Target MINIMAL{"qc_minimal_window", "QC-MINIMAL", 190 / 960.0,
                         190 / 720.0,         700 / 960.0,  222 / 720.0};

// White pixels in the target's band.
long white_in(Display* display, Window window, const Target& t) {
    XWindowAttributes a;
    if (XGetWindowAttributes(display, window, &a) == 0 || a.map_state != IsViewable)
        return -1;
    int x = static_cast<int>(t.left * a.width), y = static_cast<int>(t.top * a.height);
    int w = static_cast<int>(t.right * a.width) - x, h = static_cast<int>(t.bottom * a.height) - y;
    XImage* image = XGetImage(display, window, x, y, static_cast<unsigned>(w),
                              static_cast<unsigned>(h), AllPlanes, ZPixmap);
    if (image == nullptr)
        return -1;
    long white = 0;
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            white += (XGetPixel(image, i, j) & 0xFFFFFF) == 0xFFFFFF;
    XDestroyImage(image);
    return white;
}

// Starts the target and waits for its window to be up and settled.
Window open_target(Display* display, const Target& t, pid_t& pid) {
    pid = qc_bench::start_program(pc::program_folder() + "/" + t.program);
    if (pid < 0)
        return 0;
    auto end = Clock::now() + std::chrono::seconds(10);
    Window window = 0;
    while (window == 0 && Clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        window = qc_bench::find_window(display, t.title);
        if (window != 0 && white_in(display, window, t) < 0)
            window = 0;  // not mapped yet
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    return window;
}

void key_to_pixel(benchmark::State& state, const Target& t) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        state.SkipWithError("no display");
        return;
    }
    pid_t pid = -1;
    Window window = open_target(display, t, pid);
    std::vector<double> ms;
    for (auto _ : state) {
        if (window == 0) {
            state.SkipWithError("no window");
            break;
        }
        for (int k = 0; k < 10; ++k) {
            // The most the band shows while the cursor blinks, then a key.
            long before = 0;
            for (auto until = Clock::now() + std::chrono::milliseconds(600); Clock::now() < until;)
                before = std::max(before, white_in(display, window, t));
            auto sent = Clock::now();
            qc_bench::send_key(display, window, XK_w);
            while (white_in(display, window, t) < before + 40 &&
                   Clock::now() - sent < std::chrono::seconds(2)) {
            }
            ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
        }
        std::sort(ms.begin(), ms.end());
        state.SetIterationTime(ms[ms.size() / 2] / 1000);
        state.counters["median_ms"] = ms[ms.size() / 2];
        state.counters["max_ms"] = ms.back();
    }
    if (pid > 0)
        qc_bench::stop_program(pid);
    XCloseDisplay(display);
}

void idle_cpu(benchmark::State& state, const Target& t) {
    Display* display = XOpenDisplay(nullptr);
    pid_t pid = -1;
    Window window = display != nullptr ? open_target(display, t, pid) : 0;
    for (auto _ : state) {
        if (window == 0) {
            state.SkipWithError("no window");
            break;
        }
        double before = qc_bench::cpu_seconds(pid);
        std::this_thread::sleep_for(std::chrono::seconds(10));
        state.counters["cpu_percent"] = (qc_bench::cpu_seconds(pid) - before) / 10.0 * 100.0;
        state.SetIterationTime(10.0);
    }
    if (pid > 0)
        qc_bench::stop_program(pid);
    if (display != nullptr)
        XCloseDisplay(display);
}

void BM_WindowKeyToPixel(benchmark::State& state) {
    key_to_pixel(state, QUAD_CRUSHER);
}
void BM_MinimalSdlKeyToPixel(benchmark::State& state) {
    key_to_pixel(state, MINIMAL);
}
void BM_WindowIdleAtBlinkingCursor(benchmark::State& state) {
    idle_cpu(state, QUAD_CRUSHER);
}
void BM_MinimalSdlIdleAtBlinkingCursor(benchmark::State& state) {
    idle_cpu(state, MINIMAL);
}

}  // namespace

BENCHMARK(BM_WindowKeyToPixel)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MinimalSdlKeyToPixel)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowIdleAtBlinkingCursor)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_MinimalSdlIdleAtBlinkingCursor)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
