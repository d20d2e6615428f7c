// SPDX-License-Identifier: GPL-3.0-or-later
// Rising sweeps and the four jingles made of them.
#include "sound/jingles.h"

#include "lesson/lesson_state.h"
#include "lesson/random.h"
#include "platform/pc.h"
#include "platform/run.h"
#include "sound/speaker_port.h"

namespace {

struct Sweep {
    std::uint16_t from_divisor;
    std::uint16_t to_divisor;
    std::uint16_t hold;
};

constexpr int JINGLES = 4;
constexpr int MAX_SWEEPS = 3;

// Each jingle is up to three sweeps, played in order; a zero hold ends one early.
constexpr Sweep JINGLE_SWEEPS[JINGLES][MAX_SWEEPS] = {
    {{20000, 15000, 1}, {20000, 1000, 1}, {}},
    {{2700, 800, 50}, {}, {}},
    {{6000, 5000, 20}, {6000, 5000, 20}, {6000, 1000, 20}},
    {{10000, 1000, 1}, {}, {}},
};

}  // namespace

void tone_sweep(std::uint16_t from_divisor, std::uint16_t to_divisor, std::uint16_t hold) {
    run::trace("sweep", from_divisor, to_divisor, hold);
    load_divisor(from_divisor);
    speaker_on();
    // to_divisor itself is never loaded: from - to steps in all.
    for (unsigned d = from_divisor; d > to_divisor; --d) {
        load_divisor(static_cast<std::uint16_t>(d));
        pc::spin(pc::Loop::sweep_hold, hold);
    }
    speaker_off();
}

void play_jingle() {
    // Off means no draw either: the animations' random choices then follow
    // another sequence, as they always have.
    if (lesson.sound_on == 0) {
        return;
    }
    play_jingle_number(draw_random() % JINGLES);
}

void play_jingle_number(int r) {
    if (r < 0 || r >= JINGLES) {
        return;
    }
    run::trace("jingle", r);
    for (const Sweep& sweep : JINGLE_SWEEPS[r]) {
        if (sweep.hold == 0) {
            break;
        }
        tone_sweep(sweep.from_divisor, sweep.to_divisor, sweep.hold);
    }
}
