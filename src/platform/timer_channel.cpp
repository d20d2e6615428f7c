#include "platform/timer_channel.h"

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

void TimerChannel2::set_gate(std::uint64_t clock, bool high) {
    if (high && !gate_) {
        gate_ = true;
        load(clock);
    } else if (!high && gate_) {
        gate_ = false;
        running_ = false;
        out_ = true;
    }
}

// A rising gate, or a count written to an idle timer, starts a fresh cycle
// with the output high.
void TimerChannel2::load(std::uint64_t clock) {
    count_ = count_of(count_register_);
    count_pending_ = false;
    out_ = true;
    running_ = count_ > MAX_STEADY_COUNT;
    next_edge_ = clock + (count_ + 1) / 2;
}

void TimerChannel2::take_edge() {
    out_ = !out_;
    if (count_pending_) {
        count_pending_ = false;
        count_ = count_of(count_register_);
        running_ = count_ > MAX_STEADY_COUNT;
    }
    // An odd count stays high one clock longer than low.
    next_edge_ += out_ ? (count_ + 1) / 2 : count_ / 2;
}

double TimerChannel2::level() const {
    if (!gate_) {
        return 1.0;
    }
    if (running_) {
        return out_ ? 1.0 : 0.0;
    }
    return static_cast<double>((count_ + 1) / 2) / count_;
}

}  // namespace pc
