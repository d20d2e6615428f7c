// SPDX-License-Identifier: GPL-3.0-or-later
// What the real-time loop asks of its host (the window, the page): the host's
// events and clock, its frames, and its sound device. A backend implements the
// three, translating its host's own, and hands them to the loop; a test hands
// it fakes.
#pragma once

#include <cstddef>
#include <cstdint>

namespace pc {

class HostEvents {
  public:
    virtual ~HostEvents() = default;
    // The host's clock, in nanoseconds.
    virtual std::int64_t wall_ns() = 0;
    // Sleeps for up to ms (0: not at all), or until the host has something,
    // then takes everything waiting; keys go into the PC's keyboard
    // (type_key). True when a key came.
    virtual bool wait(int ms) = 0;
};

class HostFrames {
  public:
    virtual ~HostFrames() = default;
    // Whether the video memory differs from what the host shows.
    virtual bool changed(const std::uint8_t* video) = 0;
    // Shows what changed: at once (now), or when the display is ready for the
    // next frame. False when nothing was shown.
    virtual bool present(const std::uint8_t* video, bool now) = 0;
    // Nanoseconds until the display is ready for the next frame.
    virtual std::int64_t ns_until_due() = 0;
};

class HostSound {
  public:
    virtual ~HostSound() = default;
    // The speaker's samples, in order, following those handed before. After a
    // long silence, which is not handed on, they start a sound afresh.
    virtual void play(const std::int16_t* samples, std::size_t count) = 0;
    // A silence too long to hand on goes by: the device may sleep.
    virtual void rest() {}
    // So much is waiting for the device, with the samples still to come up to
    // the program's clock, that the program is to wait for it.
    virtual bool full(std::size_t /*coming*/) { return false; }
    // Samples handed on that the device has not taken yet.
    virtual std::size_t queued() { return 0; }
    // The device takes nothing though sound waits for it: it is not waited
    // for until it takes sound again.
    virtual bool stopped() { return false; }
    // How far ahead of the wall clock the device takes its sound (its own
    // buffer, and what it asks for at once on waking): the sound is made that
    // far ahead and a little more, no further. 0: a device that schedules
    // what it is handed, which takes the sound as far as the program's clock.
    virtual std::int64_t reach_ns() { return 0; }
};

}  // namespace pc
