// SPDX-License-Identifier: GPL-3.0-or-later
// The window's icon: the menu icon, drawn from the title's art, so that the
// window and the desktop's menu show the same picture.
#pragma once

struct SDL_Window;

namespace pc {

// The 64 x 64 icon as a PNG file's bytes (made by the build from dist/icons).
extern const unsigned char WINDOW_ICON_PNG[];
extern const unsigned WINDOW_ICON_PNG_SIZE;

// Gives the window its icon; a window without one keeps the system's.
void set_window_icon(SDL_Window* window);

}  // namespace pc
