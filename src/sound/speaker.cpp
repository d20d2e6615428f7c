// Tones, clicks and noise: the effects that move the cone directly.
#include "sound/speaker.h"

#include "lesson/lesson_state.h"
#include "platform/pc.h"
#include "platform/run.h"
#include "sound/speaker_port.h"

namespace {

constexpr int TIMER_DATA_PORT = 0x42;
constexpr int SPEAKER_PORT = 0x61;
constexpr std::uint8_t GATE_BIT = 0x01;
constexpr std::uint8_t SPEAKER_BIT = 0x02;
constexpr long CLICK_WAIT = 100;

// Port 0x61 with the gate and speaker bits cleared and the rest as they are.
std::uint8_t speaker_port_rest() {
    return static_cast<std::uint8_t>(pc::port_in(SPEAKER_PORT) & ~(GATE_BIT | SPEAKER_BIT));
}

// Polls the tick count until it has moved on by n. Counting the difference,
// not comparing with a target, keeps the wait exact across the 16-bit wrap.
void wait_ticks(std::uint16_t n) {
    const std::uint16_t start = pc::ticks();
    while (static_cast<std::uint16_t>(pc::ticks() - start) < n) {
    }
}

// The cone pushed out and let go with the timer gated off: one pulse, wait
// passes of the click loop apart.
void pulse(long wait) {
    const std::uint8_t rest = speaker_port_rest();
    pc::port_out(SPEAKER_PORT, rest | SPEAKER_BIT);
    if (wait > 0) {
        pc::spin(pc::Loop::click, wait);
    }
    pc::port_out(SPEAKER_PORT, rest);
}

}  // namespace

constexpr std::uint16_t NOISE_AT_LOAD = 0;
std::uint16_t noise_state = NOISE_AT_LOAD;

void reset_noise() {
    noise_state = NOISE_AT_LOAD;
}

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

void play_tone(std::uint16_t divisor, std::uint16_t ticks) {
    if (lesson.sound_on == 0) {
        return;
    }
    run::trace("tone", divisor, ticks);
    load_divisor(divisor);
    speaker_on();
    wait_ticks(ticks);
    speaker_off();
}

void speaker_click() {
    if (lesson.sound_on == 0) {
        return;
    }
    run::trace("click");
    pulse(CLICK_WAIT);
}

void speaker_noise(std::uint16_t bursts, std::uint16_t steps) {
    if (lesson.sound_on == 0) {
        return;
    }
    run::trace("noise", bursts, steps);
    for (std::uint16_t b = 0; b < bursts; ++b) {
        for (std::uint16_t s = 0; s < steps; ++s) {
            // A step of the generator costs about what a pass of the sweep's
            // hold loop does. Charged, it spaces the pulses unevenly; free, the
            // steps that do not pulse would take no time at all and the pulses
            // would run together into one steady whine.
            pc::spin(pc::Loop::sweep_hold, 1);
            noise_state = static_cast<std::uint16_t>(noise_state + 0x9248);
            noise_state = static_cast<std::uint16_t>(noise_state >> 3 | noise_state << 13);
            if ((noise_state & 1) == 0) {
                pulse(0);
            }
        }
    }
}
