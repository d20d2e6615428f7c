// SPDX-License-Identifier: GPL-3.0-or-later
// The types the PC's services speak in: the lesson's seam (pc.h) names them,
// and the machine and its models below it use them without reaching up to the
// seam itself.
#pragma once

#include <cstdint>

#include "platform/hardware/cga.h"

namespace pc {

// The CGA frame buffer of mode 4 (two interleaved banks of 8192 bytes).
constexpr int VIDEO_BYTES = 16384;
static_assert(VIDEO_BYTES == FRAME_BYTES);

// A keystroke as the BIOS keyboard service hands it on.
struct KeyStroke {
    std::uint8_t code;  // character code, 0 for keys that have none
    std::uint8_t scan;  // keyboard scan code
};

// The counted busy loops of the program. Each kind has its cost per pass in
// the platform's one table of costs, so that the delays take the time a person
// expects of them.
enum class Loop {
    try_again,   // the pause after "Try again."
    farewell,    // a round of the farewell delay (five inner counts)
    ends,        // a round of the delay after "The file ends with problem #"
    praise,      // the hold of a praise when no jingle plays
    animation,   // the waits of the reward animations
    click,       // the wait inside a speaker click
    sweep_hold,  // the hold of one step of a tone sweep
    note,        // a note on screen that needs no key (where a report went)
};

// The figures of a run, which become its line of the scores file kept beside
// the reports, for a teacher to gather in a spreadsheet.
struct ScoreLine {
    const char* name;
    const char* date;
    const char* file;  // the topic, or the teacher's file
    int first, last;   // the problems attempted; both 0 when there were none
    int attempted, correct, percentage;
    const char* missed;    // the numbers of the missed problems, a blank between
    bool printed = false;  // a report of the run was printed
};

// What became of a printed report.
enum class Printed {
    failed,       // no report was kept
    saved,        // kept as a file
    printed,      // kept, and taken by the print spooler
    not_printed,  // kept, but the spooler would not take it
};

}  // namespace pc
