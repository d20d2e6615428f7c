// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/realtime/realtime_loop.h"

#include <algorithm>

namespace pc {
namespace {

// Waiting for the sound device to make room, the program looks this often.
constexpr std::int64_t DEVICE_WAIT_NS = 2'000'000;
// Waiting for a key, the program wakes this often to draw a change.
constexpr int KEY_WAIT_MS = 1000;
// The sound is made ahead of what the device takes by a sleep's piece and
// this much more, for a wake-up that comes late; never by more than
// MAX_LEAD_NS, which is what is heard at most after its screen.
constexpr std::int64_t LEAD_MARGIN_NS = 12'000'000;
constexpr std::int64_t MAX_LEAD_NS = 50'000'000;
// Frames held for their time while a sound goes on, at most: a look every 2 ms
// of the lead's 50.
constexpr std::size_t MAX_HELD = 32;

int whole_ms(std::int64_t ns) {
    return static_cast<int>((ns + 999'999) / 1'000'000);
}

}  // namespace

RealtimeLoop::RealtimeLoop(Machine& machine, LoopShape shape, HostEvents& events,
                           HostFrames& frames, HostSound& device)
    : machine_(machine),
      shape_(shape),
      events_(events),
      frames_(frames),
      device_(device),
      sound_(device, shape.sound),
      pacer_(events.wall_ns(), machine.now_ns),
      start_ns_(events.wall_ns()),
      last_service_ns_(start_ns_) {}

void RealtimeLoop::time_passed() {
    const std::int64_t now = machine_.now_ns;
    if (!pacer_.due(now) || now < next_look_ns_)
        return;
    std::int64_t wall = events_.wall_ns();
    std::int64_t ahead = pacer_.ahead(wall, now);
    const std::uint8_t* video = machine_.video.data();
    bool changed = held_.empty()
                       ? frames_.changed(video)
                       : !std::equal(video, video + VIDEO_BYTES, held_.back().frame.begin());
    bool sounding = sound_.sounding() || sound_.queued();
    if (changed && ahead > 0) {
        // What was drawn since the last look is shown at its own time, not as
        // early as the program got there. While a sound goes on, the program
        // does not stop for it, which would let the device run dry: a copy is
        // held until its time comes.
        if (sounding && sound_lead_ns() > 0 && held_.size() < MAX_HELD) {
            held_.push_back(
                {pacer_.last_look_ns(), std::vector<std::uint8_t>(video, video + VIDEO_BYTES)});
        } else {
            sleep_until(pacer_.last_look_ns());
            wall = events_.wall_ns();
            ahead = pacer_.ahead(wall, now);
        }
    }
    feed_audio(false);
    show(false);
    std::int64_t limit = pacer_.limit(!changed && !sounding);
    next_look_ns_ = shape_.idle_look_ns > 0 && limit == WallPacer::IDLE_AHEAD_NS
                        ? now + shape_.idle_look_ns
                        : 0;
    // While the speaker sounds, the program keeps its sound ahead of the
    // device by as far as the device reaches and a sleep lasts: it sleeps
    // only until it is that much less ahead.
    const std::int64_t lead = sounding ? sound_lead_ns() : 0;
    if (ahead > std::max(limit, lead) || sound_.lags(now)) {
        sleep_until(now - sound_kept_ns());
    } else if (wall - last_service_ns_ >= shape_.service_every_ns) {
        wait(0);
        feed_audio(false);
        show(false);
    }
}

bool RealtimeLoop::wait_for_key() {
    feed_audio(true);
    show(true);
    // Asleep until something happens; the timeout only lets a changed frame
    // be drawn now and then, or a held tone go on.
    bool behind = sound_.behind();
    std::int64_t look = events_.wall_ns();
    wait(sound_.sounding() ? shape_.key_wait_sounding_ms : KEY_WAIT_MS);
    if (behind)
        pacer_.stand(events_.wall_ns() - look);
    typed_ = false;
    // The time the person took passes on the program's clock too, and while
    // a sound goes on, as far ahead as it is kept.
    charge(pacer_.waited(events_.wall_ns() + (sound_.sounding() ? sound_kept_ns() : 0),
                         machine_.now_ns));
    return true;
}

void RealtimeLoop::port_written(int port, std::uint8_t value) {
    next_look_ns_ = 0;
    sound_.port_write(now_us(), port, value);
}

void RealtimeLoop::show(bool now) {
    if (now)
        held_.clear();
    if (held_.empty()) {
        const std::uint8_t* video = machine_.video.data();
        if (frames_.present(video, now))
            machine_.trace.frame(now_us(), screen_hash(video, VIDEO_BYTES), wall_us());
        return;
    }
    // The latest held frame whose time has come.
    const std::int64_t wall = machine_.now_ns - pacer_.ahead(events_.wall_ns(), machine_.now_ns);
    while (held_.size() > 1 && held_[1].at_ns <= wall)
        held_.pop_front();
    const Held& due = held_.front();
    if (due.at_ns > wall || !frames_.present(due.frame.data(), false))
        return;
    machine_.trace.frame(due.at_ns / 1000, screen_hash(due.frame.data(), VIDEO_BYTES), wall_us());
    held_.pop_front();
}

// Sleeps until the program's clock reaches the virtual time target, waiting
// on events: the sound keeps flowing, and what changed is shown at the
// display's pace once its time has come; a key ends the sleep at once. While
// the sound device is behind, the clock stands, and the sleep lasts that much
// longer.
void RealtimeLoop::sleep_until(std::int64_t target) {
    std::int64_t look = events_.wall_ns();
    bool behind = false;
    for (;;) {
        if (typed_) {
            typed_ = false;
            pacer_.meet(events_.wall_ns(), machine_.now_ns);
            show(false);
            break;
        }
        std::int64_t wall = events_.wall_ns();
        if (behind)
            pacer_.stand(wall - look);
        look = wall;
        feed_audio(true);
        behind = sound_.behind();
        bool its_time = wall >= pacer_.wall_of(pacer_.last_look_ns());
        if (its_time || !held_.empty())
            show(false);
        std::int64_t left = pacer_.wall_of(target) - wall;
        if (left <= 0 && !sound_.lags(machine_.now_ns))
            break;
        // While there is sound to hand on, in pieces; otherwise in one.
        bool sounding = sound_.sounding() || sound_.queued();
        std::int64_t piece = behind || left <= 0 ? DEVICE_WAIT_NS
                             : sounding && shape_.sleep_piece_ns > 0
                                 ? std::min(left, shape_.sleep_piece_ns)
                                 : left;
        // A change held back by the display's pace is shown as soon as the
        // display is ready for it.
        if (its_time && frames_.changed(machine_.video.data()))
            piece = std::min(piece, std::max<std::int64_t>(frames_.ns_until_due(), 1'000'000));
        // And a held frame when its time comes.
        if (!held_.empty())
            piece = std::min(piece, std::max({pacer_.wall_of(held_.front().at_ns) - wall,
                                              frames_.ns_until_due(), std::int64_t{1'000'000}}));
        wait(whole_ms(piece));
    }
    pacer_.slept();
}

void RealtimeLoop::make_sound(std::int64_t until_ns) {
    const std::int64_t now = machine_.now_ns;
    sound_.make(until_ns, true, now - pacer_.ahead(events_.wall_ns(), now));
}

// The speaker's sound up to the present, or no further than the sound's lead
// past the wall clock: the device is never handed sound long before its time
// (a program far ahead at the keyboard turns the speaker on).
void RealtimeLoop::feed_audio(bool flush) {
    const std::int64_t now = machine_.now_ns;
    const std::int64_t wall = now - pacer_.ahead(events_.wall_ns(), now);
    const std::int64_t lead = sound_lead_ns();
    sound_.make(lead > 0 ? std::min(now, wall + lead) : now, flush, wall);
}

std::int64_t RealtimeLoop::sound_kept_ns() {
    return std::max<std::int64_t>(sound_lead_ns() - shape_.sleep_piece_ns, 0);
}

std::int64_t RealtimeLoop::sound_lead_ns() {
    const std::int64_t reach = device_.reach_ns();
    return reach > 0 ? std::min(reach + shape_.sleep_piece_ns + LEAD_MARGIN_NS, MAX_LEAD_NS) : 0;
}

void RealtimeLoop::wait(int ms) {
    typed_ = events_.wait(ms) || typed_;
    last_service_ns_ = events_.wall_ns();
    next_look_ns_ = 0;
    pacer_.slept();
}

}  // namespace pc
