// SPDX-License-Identifier: GPL-3.0-or-later
// The speaker's sound for a real-time host: the port writes made into samples
// as the program's clock passes and handed to the host's device in pieces. A
// long silence is not handed on (the device sleeps through it, a page makes no
// buffers); shorter rests, inside a tune, go as they are so that its notes
// keep their time. The program keeps to a device that lags: while so much is
// waiting for it that more would play late, the program waits for it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "platform/hardware/speaker_synth.h"
#include "platform/realtime/host.h"

namespace pc {

class SpeakerFeed {
  public:
    struct Shape {
        std::size_t piece_samples;  // handed on in pieces of at least this many
        std::size_t hold_samples;   // silence longer than this is not handed on
    };

    SpeakerFeed(HostSound& device, Shape shape) : device_(device), shape_(shape) {}

    // A write to a speaker port at a virtual time.
    void port_write(std::int64_t t_us, int port, std::uint8_t value);
    // A sound goes on: the speaker's bit in port 0x61 is on, or its sound is
    // still to be made or handed on to the silence after it.
    bool sounding() const { return speaker_on_ || !writes_.empty() || !resting_; }
    // The sound up to this virtual time made; handed on in pieces, the last
    // one too when flush (before the program sleeps). wall_ns: the virtual
    // time the wall clock stands for; a sound after a long silence starts at
    // its own time, when that has not passed yet, and otherwise at once.
    void make(std::int64_t until_ns, bool flush, std::int64_t wall_ns);
    // The device has not yet taken enough of the sound made so far: the
    // program's clock is to stand until it has.
    bool behind();
    // The device is behind, counting the sound still to make up to the
    // program's clock at now_ns: the program is to wait for it.
    bool lags(std::int64_t now_ns);
    // Sound is waiting for the device.
    bool queued() { return device_.queued() > 0; }

  private:
    void hand_on(std::int64_t wall_ns);
    // Whether the program keeps to the device: it takes sound.
    bool paced();

    HostSound& device_;
    Shape shape_;
    SpeakerSynth synth_{SAMPLE_RATE};
    bool speaker_on_ = false;
    bool said_stopped_ = false;
    std::int64_t made_us_ = 0;    // the virtual time the sound is made up to
    std::size_t silent_run_ = 0;  // silent samples since the last sound
    bool resting_ = true;         // the last piece was not handed on
    std::int64_t pcm_from_us_ = 0;
    std::int64_t wall_ns_ = 0;  // the wall clock's virtual time at the last make  // the virtual
                                // time of pcm_'s first sample
    std::vector<std::int16_t> pcm_, piece_;
    // Port writes ahead of the sound made so far, kept until it gets there:
    // the synthesiser makes its samples up to a write at once.
    struct Write {
        std::int64_t t_us;
        int port;
        std::uint8_t value;
    };
    std::deque<Write> writes_;
};

}  // namespace pc
