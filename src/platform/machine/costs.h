// SPDX-License-Identifier: GPL-3.0-or-later
// What each primitive of the PC cost in time: the one table that turns the
// program's counted loops and polls into virtual time. The values are chosen so
// that the counts the lesson was written with give the pauses a person at the
// keyboard expects (see each entry); the sound and reward code depend on the
// animation, click, sweep_hold, port and cell entries, so tune them here and
// nowhere else. All values are nanoseconds per unit.
#pragma once

#include <cstdint>

#include "platform/hardware/pc_types.h"

namespace pc::cost {

// A BIOS keyboard poll (key_peek): the cursor blinks every 600 polls, and one
// phase should last 0.2 to 0.3 s. 600 x 417 us = 0.25 s, two blinks a second.
constexpr std::int64_t KEY_POLL = 416'667;

// A reading of the BIOS tick count. Tones poll it until the tick moves on, so it
// must cost something or the wait would never end; small, so a tone ends within
// a few microseconds of its tick.
constexpr std::int64_t CLOCK_READ = 2'000;

// An OUT to a speaker port: a few bus cycles of the 4.77 MHz machine, with the
// loop around it.
constexpr std::int64_t PORT_WRITE = 5'000;

// One cell (two bytes) written or copied by the screen operations: the pace of a
// C loop moving words through the slow CGA memory of the original machine. A
// full-screen fill is 7,680 cells (31 ms); the finale's 144 scrolls of 7,040
// cells take 4 s, which with its tune makes it last about 20 s.
constexpr std::int64_t SCREEN_CELL = 4'000;

// One pass of each counted delay loop of the program.
constexpr std::int64_t loop_pass(Loop loop) {
    switch (loop) {
        // "Try again." must stay readable: 30,000 passes x 35 us = 1.05 s.
        case Loop::try_again:
            return 35'000;
        // The farewell lingers about 1.5 s: 30,000 rounds x 50 us.
        case Loop::farewell:
            return 50'000;
        // "The file ends with problem #": 30,000 rounds x 40 us = 1.2 s.
        case Loop::ends:
            return 40'000;
        // A praise with sound off, where no jingle holds it, stays readable:
        // 30,000 passes x 20 us = 0.6 s.
        case Loop::praise:
            return 20'000;
        // Reward animations: 2,500 passes a walking frame = 25 ms, so the man
        // walks 17 columns in 1.3 s; a burst frame stays 50 ms. With the rocket,
        // the jingles and the short tune the 10-correct scene lasts about 8 s.
        case Loop::animation:
            return 10'000;
        // A speaker click's pulse: 100 passes = 0.4 ms between the two writes.
        case Loop::click:
            return 4'000;
        // The hold of one sweep step: holds of 1, 20 and 50 passes give steps of
        // about 9 us, 85 us and 205 us with the divisor write.
        case Loop::sweep_hold:
            return 4'000;
        // A note such as where the report went is read in 1.5 s: 30,000 x 50 us.
        case Loop::note:
            return 50'000;
    }
    return 0;
}

}  // namespace pc::cost
