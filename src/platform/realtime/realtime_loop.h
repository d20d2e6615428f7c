// SPDX-License-Identifier: GPL-3.0-or-later
// The real-time loop the window and the page share: the program runs as fast
// as it can until its virtual clock is ahead of the wall clock, then sleeps,
// showing the screen and handing on the sound first; a key ends the sleep at
// once; a sound device that lags holds the program's clock. The host gives
// its events, frames and sound device (host.h); a backend forwards the
// machine's calls here.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "platform/machine/machine.h"
#include "platform/realtime/host.h"
#include "platform/realtime/pacing.h"
#include "platform/realtime/speaker_feed.h"

namespace pc {

// Where the window and the page differ, in time.
struct LoopShape {
    // While the program runs without sleeping, the host still looks at its
    // events this often (wall time).
    std::int64_t service_every_ns;
    // While the speaker sounds, a sleep waits for events in pieces no longer
    // than this, handing on the sound between them (0: in one piece).
    std::int64_t sleep_piece_ns;
    // Waiting for a key while the speaker sounds, the program wakes this often.
    int key_wait_sounding_ms;
    // While the program only polls with nothing to see or hear, it looks at
    // the frame this often in virtual time (0: at every look of the pacer).
    std::int64_t idle_look_ns;
    SpeakerFeed::Shape sound;
};

class RealtimeLoop {
  public:
    RealtimeLoop(Machine& machine, LoopShape shape, HostEvents& events, HostFrames& frames,
                 HostSound& device);

    // The Backend's calls (machine.h), forwarded by the host's backend.
    void time_passed();
    void keyboard_idle() { pacer_.polled(); }
    bool wait_for_key();
    void port_written(int port, std::uint8_t value);

    // The sound up to this virtual time handed on, the last piece too.
    void make_sound(std::int64_t until_ns);
    // The frame shown if it changed: at once, or when the display is ready.
    void show(bool now);
    // Wall time since the start, in microseconds (for the trace).
    std::int64_t wall_us() { return (events_.wall_ns() - start_ns_) / 1000; }

  private:
    void sleep_until(std::int64_t target);
    void feed_audio(bool flush);
    // How far ahead of the wall clock the sound is made, and the program may
    // run while the speaker sounds (0: as far as the program's clock).
    std::int64_t sound_lead_ns();
    // While a sound goes on, the program's clock is kept at least this far
    // ahead of the wall clock: its lead less a sleep.
    std::int64_t sound_kept_ns();
    // Waits on the host's events; a key ends the lead the program took.
    void wait(int ms);

    Machine& machine_;
    LoopShape shape_;
    HostEvents& events_;
    HostFrames& frames_;
    HostSound& device_;
    SpeakerFeed sound_;
    WallPacer pacer_;
    std::int64_t start_ns_;             // wall time at the start
    std::int64_t last_service_ns_ = 0;  // wall time of the last look at events
    std::int64_t next_look_ns_ = 0;     // no look before this virtual time (idle)
    bool typed_ = false;                // a key came from the host
    // Frames drawn while a sound goes on, each to be shown at its time.
    struct Held {
        std::int64_t at_ns;
        std::vector<std::uint8_t> frame;
    };
    std::deque<Held> held_;
};

}  // namespace pc
