// SPDX-License-Identifier: GPL-3.0-or-later
// The screen primitives are the inner loops of every screen and animation; a
// whole-screen fill and an animation's scroll must cost next to nothing on the
// host, whatever virtual time they charge.
#include <benchmark/benchmark.h>

#include "device/screen.h"
#include "platform/machine/pc_testing.h"
#include "platform/pc.h"

namespace {

void BM_FillWholeScreen(benchmark::State& state) {
    pc::testing::start({});
    int colour = 0;
    for (auto _ : state) {
        fill_rect(0, SCREEN_ROWS - 1, 0, SCREEN_COLUMNS - 1, colour);
        colour = (colour + 1) & 3;
        benchmark::DoNotOptimize(pc::video_memory()[0]);
    }
}
BENCHMARK(BM_FillWholeScreen);

void BM_ScrollAnimationBand(benchmark::State& state) {
    pc::testing::start({});
    for (auto _ : state) {
        scroll_down_one(0, 175, 0, SCREEN_COLUMNS - 1);
        benchmark::DoNotOptimize(pc::video_memory()[0]);
    }
}
BENCHMARK(BM_ScrollAnimationBand);

}  // namespace
