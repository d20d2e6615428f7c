// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the window's figures: the least an SDL program can do to
// show a key. A 960 x 720 window that sleeps in SDL's event wait, blinks a
// cursor four times a second, and on a typed character draws a white block
// and shows it at once. Drawn the way the program draws: its window surface.
#include <SDL.h>

int main() {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return 1;
    SDL_Window* window =
        SDL_CreateWindow("QC-MINIMAL", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 960, 720, 0);
    SDL_Surface* surface = window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
    if (surface == nullptr)
        return 1;
    SDL_StartTextInput();
    SDL_FillRect(surface, nullptr, 0);
    SDL_UpdateWindowSurface(window);
    int typed = 0;
    bool cursor = false;
    Uint32 next_blink = SDL_GetTicks() + 250;
    for (;;) {
        int wait = static_cast<int>(next_blink - SDL_GetTicks());
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, wait > 0 ? wait : 0) != 0) {
            if (event.type == SDL_QUIT)
                break;
            if (event.type != SDL_TEXTINPUT)
                continue;
            SDL_Rect block{200 + 24 * (typed++ % 20), 195, 18, 21};
            SDL_FillRect(surface, &block, 0xFFFFFFFF);
            SDL_UpdateWindowSurfaceRects(window, &block, 1);
            continue;
        }
        cursor = !cursor;
        next_blink += 250;
        SDL_Rect under{200 + 24 * (typed % 20), 216, 18, 3};
        SDL_FillRect(surface, &under, cursor ? 0xFFFFFFFF : 0);
        SDL_UpdateWindowSurfaceRects(window, &under, 1);
    }
    SDL_Quit();
    return 0;
}
