// SPDX-License-Identifier: GPL-3.0-or-later
// The two tunes: notes back to back, each its own tone.
#include "sound/tunes.h"

#include "sound/speaker.h"

// Divisor and length in ticks of each note, in playing order.
constexpr Note FINALE_TUNE[48] = {
    {1522, 8}, {1522, 8}, {1708, 4}, {1810, 4},  {1810, 8}, {1918, 4},  {1810, 4}, {1810, 8},
    {1140, 8}, {1140, 8}, {1918, 4}, {1810, 4},  {1810, 8}, {1918, 4},  {1810, 4}, {1708, 4},
    {1810, 4}, {2032, 4}, {2417, 4}, {2032, 12}, {2281, 4}, {2281, 12}, {2281, 4}, {2281, 8},
    {2417, 4}, {2281, 4}, {1918, 8}, {2032, 4},  {2281, 4}, {1140, 8},  {1356, 8}, {1522, 4},
    {2281, 4}, {2032, 4}, {1810, 4}, {1522, 4},  {2281, 4}, {2032, 4},  {1810, 4}, {1522, 4},
    {3043, 4}, {2712, 4}, {1810, 4}, {2032, 4},  {3043, 4}, {2712, 4},  {2417, 4}, {2281, 4},
};

// The short tune is the finale's opening phrase.
const Note SHORT_TUNE[10] = {
    FINALE_TUNE[0], FINALE_TUNE[1], FINALE_TUNE[2], FINALE_TUNE[3], FINALE_TUNE[4],
    FINALE_TUNE[5], FINALE_TUNE[6], FINALE_TUNE[7], FINALE_TUNE[8], FINALE_TUNE[9],
};

// Each note is a separate tone, so the speaker goes off and on between two
// equal notes and they are heard as two.
void play_tune(const Note* notes, int count) {
    for (int i = 0; i < count; ++i) {
        play_tone(notes[i].divisor, notes[i].ticks);
    }
}
