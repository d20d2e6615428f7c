// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/realtime/speaker_feed.h"

#include <algorithm>
#include <cstdio>

namespace pc {
namespace {

// A long wait is made into sound in slices, so that an hour away from the
// keyboard never asks for an hour of samples at once.
constexpr std::int64_t SLICE_US = 100'000;
// A sound made this far ahead of its time or more starts this far ahead: the
// program runs no further ahead than that while the speaker sounds.
constexpr std::int64_t MAX_EARLY = SAMPLE_RATE / 10;
// Port writes kept ahead of the sound made, at most.
constexpr std::size_t MAX_WRITES = 1 << 16;

}  // namespace

void SpeakerFeed::port_write(std::int64_t t_us, int port, std::uint8_t value) {
    if (port == 0x61)
        speaker_on_ = (value & 2) != 0;
    // A program far ahead that writes without end (noise, while the device
    // holds it back) is made into sound as it goes.
    if (writes_.size() >= MAX_WRITES)
        make(writes_.front().t_us * 1000, false, wall_ns_);
    writes_.push_back({t_us, port, value});
}

void SpeakerFeed::make(std::int64_t until_ns, bool flush, std::int64_t wall_ns) {
    const std::int64_t until = until_ns / 1000;
    wall_ns_ = wall_ns;
    while (made_us_ < until) {
        made_us_ = std::min(until, made_us_ + SLICE_US);
        for (; !writes_.empty() && writes_.front().t_us <= made_us_; writes_.pop_front())
            synth_.port_write(static_cast<std::uint64_t>(writes_.front().t_us),
                              writes_.front().port, writes_.front().value);
        synth_.render(static_cast<std::uint64_t>(made_us_), pcm_);
        if (pcm_.size() >= shape_.piece_samples)
            hand_on(wall_ns);
    }
    if (flush)
        hand_on(wall_ns);
}

void SpeakerFeed::hand_on(std::int64_t wall_ns) {
    if (pcm_.empty())
        return;
    const auto first =
        std::find_if(pcm_.begin(), pcm_.end(), [](std::int16_t v) { return v != 0; });
    silent_run_ = first == pcm_.end() ? silent_run_ + pcm_.size() : 0;
    if (silent_run_ > shape_.hold_samples) {
        device_.rest();
        resting_ = true;
    } else if (!resting_ || first == pcm_.end()) {
        device_.play(pcm_.data(), pcm_.size());
    } else {
        // The device starts afresh: the sound is put at its own time from
        // now, after what the device still has queued, or as soon as it can
        // be when that has passed (the silence before it in this piece left
        // out).
        const std::int64_t early = (pcm_from_us_ * 1000 - wall_ns) * SAMPLE_RATE / 1'000'000'000 -
                                   static_cast<std::int64_t>(device_.queued());
        const auto silence = static_cast<std::size_t>(first - pcm_.begin());
        piece_.assign(static_cast<std::size_t>(std::clamp<std::int64_t>(early, 0, MAX_EARLY)), 0);
        piece_.insert(piece_.end(),
                      first - static_cast<std::ptrdiff_t>(std::min<std::int64_t>(
                                  silence, std::max<std::int64_t>(early + silence, 0))),
                      pcm_.end());
        device_.play(piece_.data(), piece_.size());
        resting_ = false;
    }
    pcm_from_us_ = made_us_;
    pcm_.clear();
}

bool SpeakerFeed::lags(std::int64_t now_ns) {
    // With the speaker off and nothing queued, what is still to make is
    // silence, which the device is not woken for: a program that only waits
    // for a key may run far ahead.
    if (!sounding() && device_.queued() == 0)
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
