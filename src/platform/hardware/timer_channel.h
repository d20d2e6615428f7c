// SPDX-License-Identifier: GPL-3.0-or-later
// Channel 2 of the 8253 timer in square-wave mode, as the speaker uses it: its count, gate and
// output edges.
#pragma once

#include <cstdint>
#include <limits>

namespace pc {

class TimerChannel2 {
  public:
    // The 8253's input clock, in Hz.
    static constexpr double CLOCK_HZ = 1193182.0;
    // Above this pitch (divisors of 59 and less) a tone is inaudible; the
    // output is then taken as a steady level of its duty cycle rather than as
    // edges no ear could hear.
    static constexpr std::uint32_t MAX_STEADY_COUNT = 59;
    static constexpr std::uint64_t NO_EDGE = std::numeric_limits<std::uint64_t>::max();

    // A byte written to the count port at clock: low byte first, then high
    // byte; the new count counts only once both have arrived.
    void write_count(std::uint64_t clock, std::uint8_t byte);
    // Bit 0 of port 0x61 at clock: a rising gate starts a fresh cycle, a low
    // gate stops the timer with its output held high.
    void set_gate(std::uint64_t clock, bool high) {
        if (high && !gate_) {
            gate_ = true;
            load(clock);
        } else if (!high && gate_) {
            gate_ = false;
            running_ = false;
            out_ = true;
        }
    }

    // The clock of the next output edge, NO_EDGE while stopped or steady.
    std::uint64_t next_edge() const { return running_ ? next_edge_ : NO_EDGE; }
    // Takes the edge at next_edge(): the output flips, and a count written
    // meanwhile takes over for the half cycle that starts.
    void take_edge() {
        out_ = !out_;
        if (count_pending_) {
            take_count();
        }
        // An odd count stays high one clock longer than low.
        next_edge_ += out_ ? (count_ + 1) / 2 : count_ / 2;
    }

    bool gate() const { return gate_; }  // bit 0 of port 0x61 as last set
    // The output from 0 (low) to 1 (high); a steady timer gives its duty cycle.
    double level() const {
        if (!gate_) {
            return 1.0;
        }
        return running_ ? (out_ ? 1.0 : 0.0) : steady_level();
    }

  private:
    // Starts a fresh cycle at clock with the output high.
    void load(std::uint64_t clock);
    // The written count takes over; a count too short to hear leaves the timer steady.
    void take_count();
    // The duty cycle of the current count: the part of a cycle the output is high.
    double steady_level() const;

    std::uint16_t count_register_ = 0;  // as loaded; 0 stands for 65536
    std::uint8_t low_byte_ = 0;
    bool high_byte_next_ = false;  // the low/high byte flip-flop
    bool count_pending_ = false;   // a new count waits for the end of the half cycle
    bool gate_ = false;
    bool out_ = true;       // the output is high while the gate is low
    bool running_ = false;  // counting, with edges at next_edge_
    std::uint32_t count_ = 65536;
    std::uint64_t next_edge_ = 0;
};

}  // namespace pc
