// SPDX-License-Identifier: GPL-3.0-or-later
// How a real-time backend (the window, the web page) holds the virtual clock
// to the wall clock. The program runs as fast as it can until the virtual
// clock is ahead; then the backend sleeps, showing the screen and handing on
// the sound first. Both backends ask the same questions of one pacer, so the
// window and the page keep the same time.
#pragma once

#include <cstdint>

namespace pc {

class WallPacer {
  public:
    // The program may run this far ahead of the wall clock before it sleeps.
    static constexpr std::int64_t MAX_AHEAD_NS = 10'000'000;
    // While it only polls the keyboard, with nothing new to see or hear (a
    // blinking cursor between blinks), it may run much further ahead and
    // sleep on until the next blink: nothing it does meanwhile can be seen or
    // heard, a key wakes it at once (and ends the lead), and what it draws
    // next is shown at its own time.
    static constexpr std::int64_t IDLE_AHEAD_NS = 1'000'000'000;
    // Mostly polling: this many empty polls since the last sleep (each 417 us
    // of virtual time, so most of the MAX_AHEAD_NS).
    static constexpr int IDLE_POLLS = 20;
    // Further behind than this (a slow machine, a debugger, a page in the
    // background) and the clock is not made to catch up: the program would rush.
    static constexpr std::int64_t MAX_BEHIND_NS = 100'000'000;
    // How often, in virtual time, the backend looks at the wall clock.
    static constexpr std::int64_t SYNC_EVERY_NS = 2'000'000;

    WallPacer(std::int64_t wall_ns, std::int64_t virtual_ns) : origin_ns_(wall_ns - virtual_ns) {}

    // Whether to look at the wall clock now; at most once every SYNC_EVERY_NS.
    bool due(std::int64_t virtual_ns);
    // The virtual time of the look before the one due() just allowed.
    std::int64_t last_look_ns() const { return last_look_ns_; }

    // How far the virtual clock is ahead of the wall clock (negative: behind).
    // Far behind, it is taken to start from here.
    std::int64_t ahead(std::int64_t wall_ns, std::int64_t virtual_ns);
    // The wall time that stands for a virtual time.
    std::int64_t wall_of(std::int64_t virtual_ns) const { return origin_ns_ + virtual_ns; }

    // The keyboard was polled and found empty.
    void polled() { ++polls_; }
    // How far ahead the program may run before it sleeps; quiet: nothing new
    // on the screen and the speaker off.
    std::int64_t limit(bool quiet) const;
    // The backend slept (or gave the page its turn).
    void slept() { polls_ = 0; }

    // A key came: whatever lead the program took while idle ends, so that
    // what the key does is shown at once.
    void meet(std::int64_t wall_ns, std::int64_t virtual_ns);
    // The program's clock stood for this long of the wall clock's (the sound
    // device was behind): what follows keeps its length instead of rushing
    // to catch up.
    void stand(std::int64_t ns) { origin_ns_ += ns; }
    // The program waited for a key until now: the virtual time it must be
    // charged, since the time the person took passes on its clock too.
    std::int64_t waited(std::int64_t wall_ns, std::int64_t virtual_ns) const;

  private:
    std::int64_t origin_ns_;  // the wall time at virtual time 0
    std::int64_t next_sync_ns_ = 0;
    std::int64_t last_look_ns_ = 0;
    std::int64_t this_look_ns_ = 0;
    int polls_ = 0;  // empty keyboard polls since the last sleep
};

}  // namespace pc
