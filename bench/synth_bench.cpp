// One second of speaker audio, half a tone and half a sweep, as the program
// makes it: the synthesiser must keep far ahead of real time.
#include <benchmark/benchmark.h>

#include "platform/speaker_synth.h"

static void one_second_of_tone_and_sweep(benchmark::State& state) {
    std::vector<std::int16_t> out;
    out.reserve(48000);
    for (auto _ : state) {
        pc::SpeakerSynth synth(48000);
        out.clear();
        synth.port_write(0, 0x42, 2712 & 0xFF);
        synth.port_write(0, 0x42, 2712 >> 8);
        synth.port_write(0, 0x61, 0x03);
        synth.port_write(500000, 0x61, 0x00);
        // 2700 down to 801, 263 us a step: half a second.
        for (int d = 2700; d > 800; --d) {
            const std::uint64_t t = 500000 + std::uint64_t(2700 - d) * 263;
            synth.port_write(t, 0x42, static_cast<std::uint8_t>(d & 0xFF));
            synth.port_write(t, 0x42, static_cast<std::uint8_t>(d >> 8));
            if (d == 2700) {
                synth.port_write(t, 0x61, 0x03);
            }
        }
        synth.port_write(1000000, 0x61, 0x00);
        synth.render(1000000, out);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(one_second_of_tone_and_sweep)->Unit(benchmark::kMillisecond);
