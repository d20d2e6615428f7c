// SPDX-License-Identifier: GPL-3.0-or-later
// The speaker's two ports: timer channel 2's divisor and the gate and speaker
// bits of port 0x61.
#include "sound/speaker_port.h"

#include "platform/pc.h"

namespace {

constexpr int TIMER_DATA_PORT = 0x42;
constexpr int SPEAKER_PORT = 0x61;
constexpr std::uint8_t GATE_BIT = 0x01;
constexpr std::uint8_t SPEAKER_BIT = 0x02;

// Port 0x61 with the gate and speaker bits cleared and the rest as they are.
std::uint8_t speaker_port_rest() {
    return static_cast<std::uint8_t>(pc::port_in(SPEAKER_PORT) & ~(GATE_BIT | SPEAKER_BIT));
}

}  // namespace

void load_divisor(std::uint16_t divisor) {
    pc::port_out(TIMER_DATA_PORT, static_cast<std::uint8_t>(divisor & 0xFF));
    pc::port_out(TIMER_DATA_PORT, static_cast<std::uint8_t>(divisor >> 8));
}

void speaker_on() {
    pc::port_out(SPEAKER_PORT, speaker_port_rest() | GATE_BIT | SPEAKER_BIT);
}

void speaker_off() {
    pc::port_out(SPEAKER_PORT, speaker_port_rest());
}

void speaker_pulse(long wait) {
    const std::uint8_t rest = speaker_port_rest();
    pc::port_out(SPEAKER_PORT, rest | SPEAKER_BIT);
    if (wait > 0) {
        pc::spin(pc::Loop::click, wait);
    }
    pc::port_out(SPEAKER_PORT, rest);
}
