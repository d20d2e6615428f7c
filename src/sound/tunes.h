// SPDX-License-Identifier: GPL-3.0-or-later
// The two tunes, and playing a tune note by note. Silent and instant while
// sound is off.
#pragma once

#include <cstdint>

struct Note {
    std::uint16_t divisor;
    std::uint16_t ticks;
};

extern const Note SHORT_TUNE[10];
extern const Note FINALE_TUNE[48];

void play_tune(const Note* notes, int count);  // the notes one after another, each its own tone
