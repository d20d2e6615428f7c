// Everything the PC speaker plays: tones, sweeps, clicks, noise, jingles, tunes.
// Silent and instant while sound is off.
#pragma once

#include <cstdint>

struct Note {
    std::uint16_t divisor;
    std::uint16_t ticks;
};

extern const Note SHORT_TUNE[10];
extern const Note FINALE_TUNE[48];
extern std::uint16_t noise_state;  // the noise generator, kept from one burst to the next
void reset_noise();                // as the program loads it, for tests that run it again

// A square wave of 1,193,182 / divisor Hz for ticks of the 18.2 Hz clock.
void play_tone(std::uint16_t divisor, std::uint16_t ticks);
void speaker_click();  // one pulse of the speaker line
// bursts of steps of the noise generator, each step pulsing the line or not.
void speaker_noise(std::uint16_t bursts, std::uint16_t steps);
void play_jingle();  // one of the jingles, drawn at random
// One jingle by its number 0..3, whatever the sound setting (the demo plays each in turn).
void play_jingle_number(int r);
// The divisor stepped down from from_divisor to just above to_divisor, each held
// for hold passes of the delay loop.
void tone_sweep(std::uint16_t from_divisor, std::uint16_t to_divisor, std::uint16_t hold);
void play_tune(const Note* notes, int count);  // the notes one after another, each its own tone
