// SPDX-License-Identifier: GPL-3.0-or-later
// Tones, clicks and noise: the effects that move the cone directly.
#include "sound/speaker.h"

#include "lesson/lesson_state.h"
#include "platform/pc.h"
#include "platform/run.h"
#include "sound/speaker_port.h"

namespace {

constexpr long CLICK_WAIT = 100;

// Polls the tick count until it has moved on by n. Counting the difference,
// not comparing with a target, keeps the wait exact across the 16-bit wrap.
void wait_ticks(std::uint16_t n) {
    const std::uint16_t start = pc::ticks();
    while (static_cast<std::uint16_t>(pc::ticks() - start) < n) {
    }
}

}  // namespace

constexpr std::uint16_t NOISE_AT_LOAD = 0;
std::uint16_t noise_state = NOISE_AT_LOAD;

void reset_noise() {
    noise_state = NOISE_AT_LOAD;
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
    speaker_pulse(CLICK_WAIT);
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
                speaker_pulse(0);
            }
        }
    }
}
