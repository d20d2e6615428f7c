// Placeholder: replaced by the speaker effects.
#include "sound/speaker.h"

#include <cstdlib>

const Note SHORT_TUNE[10] = {};
const Note FINALE_TUNE[48] = {};
std::uint16_t noise_state = 0;
void play_tone(std::uint16_t, std::uint16_t) {
    std::abort();
}
void speaker_click() {
    std::abort();
}
void speaker_noise(std::uint16_t, std::uint16_t) {
    std::abort();
}
void play_jingle() {
    std::abort();
}
void tone_sweep(std::uint16_t, std::uint16_t, std::uint16_t) {
    std::abort();
}
void play_tune(const Note*, int) {
    std::abort();
}
