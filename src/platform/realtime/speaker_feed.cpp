// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/realtime/speaker_feed.h"

#include <algorithm>
#include <cstdio>

namespace pc {
namespace {

// A long wait is made into sound in slices, so that an hour away from the
// keyboard never asks for an hour of samples at once.
constexpr std::int64_t SLICE_US = 100'000;

}  // namespace

void SpeakerFeed::port_write(std::int64_t t_us, int port, std::uint8_t value) {
    if (port == 0x61)
        speaker_on_ = (value & 2) != 0;
    synth_.port_write(static_cast<std::uint64_t>(t_us), port, value);
}

void SpeakerFeed::make(std::int64_t until_ns, bool flush) {
    const std::int64_t until = until_ns / 1000;
    while (made_us_ < until) {
        made_us_ = std::min(until, made_us_ + SLICE_US);
        synth_.render(static_cast<std::uint64_t>(made_us_), pcm_);
        if (pcm_.size() >= shape_.piece_samples)
            hand_on();
    }
    if (flush)
        hand_on();
}

void SpeakerFeed::hand_on() {
    if (pcm_.empty())
        return;
    bool silent = std::all_of(pcm_.begin(), pcm_.end(), [](std::int16_t v) { return v == 0; });
    silent_run_ = silent ? silent_run_ + pcm_.size() : 0;
    if (silent_run_ <= shape_.hold_samples)
        device_.play(pcm_.data(), pcm_.size());
    else
        device_.rest();
    pcm_.clear();
}

bool SpeakerFeed::lags(std::int64_t now_ns) {
    // With the speaker off and nothing queued, what is still to make is
    // silence, which the device is not woken for: a program that only waits
    // for a key may run far ahead.
    if (!speaker_on_ && device_.queued() == 0)
        return false;
    auto owed = static_cast<std::size_t>(std::max<std::int64_t>(now_ns / 1000 - made_us_, 0) *
                                         SAMPLE_RATE / 1'000'000);
    return paced() && device_.full(owed + pcm_.size());
}

bool SpeakerFeed::behind() {
    return paced() && device_.full(pcm_.size());
}

bool SpeakerFeed::paced() {
    bool stopped = device_.stopped();
    if (stopped && !said_stopped_) {
        std::fprintf(stderr,
                     "quad-crusher: the sound device stopped taking sound; the program "
                     "goes on without it\n");
        said_stopped_ = true;
    }
    return !stopped;
}

}  // namespace pc
