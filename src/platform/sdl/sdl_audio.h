// SPDX-License-Identifier: GPL-3.0-or-later
// The window's sound device (host.h's HostSound): the speaker's samples, as
// the real-time loop hands them on, go into a queue that SDL's audio callback
// plays from. When the queue is full, the program waits for the device before
// it makes more: it stays short, and nothing the speaker played is dropped
// while the device keeps taking sound. Inside a sound the device is never
// given silence of its own: when it asks for more than is queued (a sound
// server waking after a quiet spell asks for several buffers at once), its
// callback waits for the program's next samples. How far ahead it asks is
// measured, and the program makes its sound that far ahead. Through a long
// silence, which is not handed on, the device sleeps (a silent speaker lets
// the audio thread sleep).
#pragma once

#include <SDL.h>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "platform/realtime/host.h"

namespace pc {

class SdlAudio final : public HostSound {
  public:
    SdlAudio() = default;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio() override;

    // Opens the default device, asleep; false, with SDL's reason, when none opens.
    // record: keep every sample handed to the device (for --wav).
    bool open(bool record, std::string& error);

    void play(const std::int16_t* samples, std::size_t count) override;
    void rest() override;
    bool full(std::size_t coming) override;
    // Samples queued and not yet taken by the device.
    std::size_t queued() override;
    // The device took nothing for a while though sound waits for it (a sound
    // server stalled or gone), until it takes sound again: it is not to be
    // waited for, and sound fed meanwhile is dropped.
    bool stopped() override;
    // How far ahead of the wall clock the device has taken sound since it
    // last woke, at the most seen: its own buffer and what it asks for at
    // once on waking.
    std::int64_t reach_ns() override;
    // At the end: silence after the last sound, so that the device running
    // dry after it is no gap in it, left to play out for a moment.
    void play_out();

    struct Figures {
        long handed = 0;         // samples the device took
        long short_samples = 0;  // samples it asked for in the middle of a sound, not ready in time
        long max_queue_us = 0;   // the most sound queued, the device's own buffer included
        long lost = 0;           // samples of sound dropped, the device having stopped
    };
    // The figures so far, for the trace's last line.
    Figures figures();
    // What the device was handed, in the order it played it (with record).
    std::vector<std::int16_t> recorded();

  private:
    // SDL's audio thread asks for bytes of sound; take fills them from the queue.
    static void callback(void* self, Uint8* stream, int bytes);
    void take(std::int16_t* out, std::size_t count);
    void pause(bool paused);  // the device asleep, or awake
    bool alive();             // whether the device's thread still takes sound

    SDL_AudioDeviceID device_ = 0;
    int device_samples_ = 0;  // the device's own buffer
    bool paused_ = false;     // asleep: its lock held by this thread
    bool record_ = false;
    // When the device was opened, and last seen to take sound.
    std::int64_t opened_ns_ = 0, progress_ns_ = 0;
    long seen_handed_ = 0;
    std::size_t limit_ = 0;  // full() from this many queued
    // The queue, a ring, and what the two threads share, under the mutex.
    std::mutex mutex_;
    std::condition_variable more_;  // samples were queued, or the sound ended
    std::vector<std::int16_t> ring_;
    std::size_t head_ = 0, size_ = 0;
    bool in_sound_ = false;  // a sound goes on: more of it is coming
    bool woken_ = false;     // the device was woken since its last callback
    std::int64_t woke_ns_ = 0;
    long taken_since_woke_ = 0;
    long reach_samples_ = 0;
    Figures figures_;
    std::vector<std::int16_t> recorded_;
};

}  // namespace pc
