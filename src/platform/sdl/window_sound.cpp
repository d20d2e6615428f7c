// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/window_sound.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

namespace pc {
namespace {

// The silence after the last sound.
constexpr std::size_t END_SAMPLES = SAMPLE_RATE * 5 / 1000;
// At the end, the sound still queued may play out for this long.
constexpr int PLAY_OUT_MS = 100;

}  // namespace

WindowSound::WindowSound(bool record) : synth_(SAMPLE_RATE) {
    audio_.open(record, error_);
}

void WindowSound::port_write(std::int64_t t_us, int port, std::uint8_t value) {
    if (port == 0x61 && (value & 2) != 0 && !error_.empty()) {
        std::fprintf(stderr, "quad-crusher: no sound device (%s); the sound effects are silent\n",
                     error_.c_str());
        error_.clear();
    }
    if (port == 0x61)
        speaker_on_ = (value & 2) != 0;
    synth_.port_write(static_cast<std::uint64_t>(t_us), port, value);
}

void WindowSound::make(std::int64_t until_ns) {
    if (until_ns <= made_ns_)
        return;
    made_ns_ = until_ns;
    pcm_.clear();
    synth_.render(static_cast<std::uint64_t>(until_ns / 1000), pcm_);
    audio_.feed(pcm_.data(), pcm_.size());
}

bool WindowSound::lags(std::int64_t now_ns) {
    // With the speaker off and nothing queued, what is still to make is
    // silence, which the device is not woken for: a program that only waits
    // for a key may run far ahead.
    if (!speaker_on_ && audio_.queued() == 0)
        return false;
    auto owed = static_cast<std::size_t>(std::max<std::int64_t>(now_ns - made_ns_, 0) *
                                         SAMPLE_RATE / 1'000'000'000);
    return paced() && audio_.full(owed);
}

bool WindowSound::behind() {
    return paced() && audio_.full(0);
}

bool WindowSound::paced() {
    if (!audio_.is_open())
        return false;
    bool stopped = audio_.stopped();
    if (stopped && !said_stopped_) {
        std::fprintf(stderr,
                     "quad-crusher: the sound device stopped taking sound; the program "
                     "goes on without it\n");
        said_stopped_ = true;
    }
    return !stopped;
}

SdlAudio::Figures WindowSound::finish(std::int64_t now_ns) {
    make(now_ns + SpeakerSynth::BLEP_LATENCY_SAMPLES * 1'000'000'000LL / SAMPLE_RATE);
    // A sound cut off by the end is followed by silence, so that the device
    // running dry after it is no gap in it.
    const std::vector<std::int16_t> rest(END_SAMPLES, 0);
    audio_.feed(rest.data(), rest.size());
    for (int waited = 0; waited < PLAY_OUT_MS && audio_.queued() > 0; waited += 5)
        SDL_Delay(5);
    return audio_.figures();
}

}  // namespace pc
