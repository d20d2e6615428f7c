// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for key to sound: the least an SDL program can do to sound a
// key. A small window that sleeps in SDL's event wait, and a sound device of
// the program's shape (48 kHz, mono, a 240-sample buffer) that runs on its
// own; Enter queues a tenth of a second of a 1 kHz square wave at once.
#include <SDL.h>

#include <vector>

int main() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0)
        return 1;
    SDL_Window* window =
        SDL_CreateWindow("QC-BEEP", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 320, 240, 0);
    SDL_AudioSpec want{}, have{};
    want.freq = 48000;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 240;
    SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (window == nullptr || device == 0)
        return 1;
    SDL_PauseAudioDevice(device, 0);
    std::vector<Sint16> beep(4800);
    for (std::size_t i = 0; i < beep.size(); ++i)
        beep[i] = (i / 24) % 2 == 0 ? 8000 : -8000;
    SDL_Event event;
    while (SDL_WaitEvent(&event) != 0) {
        if (event.type == SDL_QUIT)
            break;
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_RETURN)
            SDL_QueueAudio(device, beep.data(), static_cast<Uint32>(beep.size() * sizeof(Sint16)));
    }
    SDL_Quit();
    return 0;
}
