// SPDX-License-Identifier: GPL-3.0-or-later
// One second of speaker audio as the program makes it: the synthesiser must
// keep far ahead of real time (under 2 ms a second of audio) whatever is
// played: a tone and a sweep, noise (a pulse every few microseconds), a tone
// at the top of hearing, and silence.
//
// The port writes are worked out before the clock starts, so that what is
// timed is the synthesiser alone and not the sound's own program (the noise
// effect's generator, a branch on a pseudo-random bit, would add about half a
// millisecond). The second is rendered in one call, as the headless backend
// renders its WAV.
#include <benchmark/benchmark.h>

#include <functional>

#include "platform/hardware/speaker_synth.h"

namespace {

struct Write {
    std::uint64_t time_us;
    int port;
    std::uint8_t value;
};

class Writes {
  public:
    void port_write(std::uint64_t time_us, int port, std::uint8_t value) {
        all.push_back({time_us, port, value});
    }
    std::vector<Write> all;
};

void one_second(benchmark::State& state, const std::function<void(Writes&)>& play) {
    Writes writes;
    play(writes);
    std::vector<std::int16_t> out;
    out.reserve(48000);
    for (auto _ : state) {
        pc::SpeakerSynth synth(48000);
        out.clear();
        for (const Write& w : writes.all)
            synth.port_write(w.time_us, w.port, w.value);
        synth.render(1000000, out);
        benchmark::DoNotOptimize(out.data());
    }
}

void tone(Writes& synth, std::uint64_t t, int divisor) {
    synth.port_write(t, 0x42, static_cast<std::uint8_t>(divisor & 0xFF));
    synth.port_write(t, 0x42, static_cast<std::uint8_t>(divisor >> 8));
    synth.port_write(t, 0x61, 0x03);
}

void tone_and_sweep(benchmark::State& state) {
    one_second(state, [](Writes& synth) {
        tone(synth, 0, 2712);
        synth.port_write(500000, 0x61, 0x00);
        // 2700 down to 801, 263 us a step: half a second.
        for (int d = 2700; d > 800; --d) {
            const std::uint64_t t = 500000 + std::uint64_t(2700 - d) * 263;
            synth.port_write(t, 0x42, static_cast<std::uint8_t>(d & 0xFF));
            synth.port_write(t, 0x42, static_cast<std::uint8_t>(d >> 8));
            if (d == 2700)
                synth.port_write(t, 0x61, 0x03);
        }
        synth.port_write(1000000, 0x61, 0x00);
    });
}

// The noise effect's pace: a generator step every 4 us, half of them a pulse
// of the bare speaker bit (two writes 5 us apart).
void noise(benchmark::State& state) {
    one_second(state, [](Writes& synth) {
        std::uint16_t s = 0;
        for (std::uint64_t t = 0; t < 1000000;) {
            t += 4;
            s = static_cast<std::uint16_t>(s + 0x9248);
            s = static_cast<std::uint16_t>(s >> 3 | s << 13);
            if ((s & 1) == 0) {
                synth.port_write(t, 0x61, 0x02);
                synth.port_write(t + 5, 0x61, 0x00);
                t += 10;
            }
        }
    });
}

// Divisor 60: 19.9 kHz, the highest tone the timer is still taken to play.
void tone_near_20_khz(benchmark::State& state) {
    one_second(state, [](Writes& synth) { tone(synth, 0, 60); });
}

void silence(benchmark::State& state) {
    one_second(state, [](Writes&) {});
}

}  // namespace

BENCHMARK(tone_and_sweep)->Unit(benchmark::kMillisecond);
BENCHMARK(noise)->Unit(benchmark::kMillisecond);
BENCHMARK(tone_near_20_khz)->Unit(benchmark::kMillisecond);
BENCHMARK(silence)->Unit(benchmark::kMillisecond);
