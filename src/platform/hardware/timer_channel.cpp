// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/hardware/timer_channel.h"

namespace pc {

namespace {

std::uint32_t count_of(std::uint16_t reg) {
    return reg == 0 ? 65536u : reg;
}

}  // namespace

void TimerChannel2::write_count(std::uint64_t clock, std::uint8_t byte) {
    if (!high_byte_next_) {
        low_byte_ = byte;
        high_byte_next_ = true;
        return;
    }
    high_byte_next_ = false;
    count_register_ = static_cast<std::uint16_t>(low_byte_ | byte << 8);
    if (gate_ && running_) {
        // In square-wave mode a new count takes over at the end of the
        // current half cycle, so a sweep never breaks a cycle.
        count_pending_ = true;
    } else if (gate_) {
        load(clock);
    }
}

// A rising gate, or a count written to an idle timer, starts a fresh cycle
// with the output high.
void TimerChannel2::load(std::uint64_t clock) {
    take_count();
    out_ = true;
    next_edge_ = clock + (count_ + 1) / 2;
}

void TimerChannel2::take_count() {
    count_pending_ = false;
    count_ = count_of(count_register_);
    running_ = count_ > MAX_STEADY_COUNT;
}

double TimerChannel2::steady_level() const {
    return static_cast<double>((count_ + 1) / 2) / count_;
}

}  // namespace pc
