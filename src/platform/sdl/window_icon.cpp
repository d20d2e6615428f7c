// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/window_icon.h"

#include <SDL.h>
#include <png.h>

#include <vector>

namespace pc {

void set_window_icon(SDL_Window* window) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // On failure the window keeps the icon it had.
    if (png_image_begin_read_from_memory(&image, WINDOW_ICON_PNG, WINDOW_ICON_PNG_SIZE) == 0)
        return;
    // Checked before the buffer is sized, so it never exceeds 256 * 256 * 4 = 262144 bytes. The
    // read is given up half way here, so the image must be freed by hand.
    if (image.width > 256 || image.height > 256) {
        png_image_free(&image);
        return;
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0)
        return;  // libpng has freed the image
    const int width = static_cast<int>(image.width), height = static_cast<int>(image.height);
    // The surface borrows the pixels, so the vector must outlive it. Rows are packed: 64 pixels
    // wide gives a pitch of 256 bytes.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32,
                                                           4 * width, SDL_PIXELFORMAT_RGBA32);
    if (icon == nullptr)
        return;
    SDL_SetWindowIcon(window, icon);  // SDL keeps a copy
    SDL_FreeSurface(icon);
}

}  // namespace pc
