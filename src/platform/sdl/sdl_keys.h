// The window's keys as the PC's: SDL's key positions to scan codes, for the
// keys that the lesson tells apart by scan code or that have no text of
// their own.
#pragma once

#include <SDL.h>

#include "platform/key_table.h"

namespace pc {

// The PC scan code of a key pressed in the window; 0 when the PC had none.
int sdl_pc_scan(const SDL_Keysym& keysym);

Modifier sdl_modifier(Uint16 mod);

}  // namespace pc
