// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/realtime/pacing.h"

namespace pc {

// Ties the virtual clock to the wall clock through one offset, origin_ns_, which ahead() and
// meet() move to cancel a lag or a lead. A passing due() shifts the look times, so last_look_ns()
// then gives the look before it.
bool WallPacer::due(std::int64_t virtual_ns) {
    if (virtual_ns < next_sync_ns_)
        return false;
    next_sync_ns_ = virtual_ns + SYNC_EVERY_NS;
    last_look_ns_ = this_look_ns_;
    this_look_ns_ = virtual_ns;
    return true;
}

std::int64_t WallPacer::ahead(std::int64_t wall_ns, std::int64_t virtual_ns) {
    std::int64_t ahead = virtual_ns - (wall_ns - origin_ns_);
    // At 120 ms behind, the origin moves 120 ms later; at exactly 100 ms it stays.
    if (ahead < -MAX_BEHIND_NS) {
        origin_ns_ = wall_ns - virtual_ns;
        return 0;
    }
    return ahead;
}

std::int64_t WallPacer::limit(bool quiet) const {
    return quiet && polls_ >= IDLE_POLLS ? IDLE_AHEAD_NS : MAX_AHEAD_NS;
}

void WallPacer::meet(std::int64_t wall_ns, std::int64_t virtual_ns) {
    if (virtual_ns - (wall_ns - origin_ns_) > 0)
        origin_ns_ = wall_ns - virtual_ns;
}

std::int64_t WallPacer::waited(std::int64_t wall_ns, std::int64_t virtual_ns) const {
    std::int64_t wall = wall_ns - origin_ns_;
    return wall > virtual_ns ? wall - virtual_ns : 0;
}

}  // namespace pc
