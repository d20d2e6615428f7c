// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/frame_presenter.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/hardware/pc_types.h"
#include "platform/sdl/frame_scaler.h"
#include "platform/sdl/window_icon.h"

namespace pc {
namespace {

// The window's largest 4:3 rectangle, centred.
SDL_Rect letterbox(int w, int h) {
    SDL_Rect r{0, 0, w, h};
    if (w * 3 > h * 4) {
        r.w = h * 4 / 3;
        r.x = (w - r.w) / 2;
    } else {
        r.h = w * 3 / 4;
        r.y = (h - r.h) / 2;
    }
    return r;
}

// The largest scale up to the one asked for whose window fits the display's
// usable area (without the panels and docks); full screen needs none.
int fitting_scale(int scale, bool fullscreen) {
    SDL_Rect usable;
    if (fullscreen || SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return scale;
    int fits = std::max(1, std::min(usable.w / 320, usable.h / 240));
    if (scale <= fits)
        return scale;
    std::fprintf(stderr, "quad-crusher: --scale %d does not fit the %d x %d screen; using %d\n",
                 scale, usable.w, usable.h, fits);
    return fits;
}

bool set(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != 0;
}

}  // namespace

struct FramePresenter::Handles {
    SDL_Window* window = nullptr;
    SDL_Surface* picture = nullptr;  // the scaler's pixels, as a surface to blit
    FrameScaler scaler;
    SDL_Rect area{};
    int window_w = 0, window_h = 0;
    bool whole = true;                              // the next present draws the whole window
    std::array<std::uint8_t, VIDEO_BYTES> shown{};  // the video memory on show
    // The display's pace, as a bucket of at most two frames: a change after a
    // pause (a key's echo just after the cursor was hidden) is shown at once,
    // while an animation gets a frame a display frame. A present may come once
    // the performance counter has reached bucket, which each present moves an
    // interval on, from no further back than an interval ago.
    std::uint64_t bucket = 0, frame_interval = 0;

    ~Handles() {
        if (picture != nullptr)
            SDL_FreeSurface(picture);
        if (window != nullptr)
            SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

std::optional<FramePresenter> FramePresenter::open(int scale, bool fullscreen, std::string& error) {
    // Without a display server SDL would fall back to drawing off screen,
    // which shows nothing to anybody; unless a driver is asked for by name.
    bool driver_chosen = set("SDL_VIDEODRIVER");
    if (!driver_chosen && !set("DISPLAY") && !set("WAYLAND_DISPLAY")) {
        error = "neither DISPLAY nor WAYLAND_DISPLAY is set";
        return std::nullopt;
    }
    // Only X is there to ask: trying Wayland too would only add its complaint.
    if (!driver_chosen && !set("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    // The window's own surface, sent to the display server rect by rect: not a
    // texture of a GL context, which without a graphics card is drawn in
    // software, the whole window every time.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return std::nullopt;
    }
    std::string driver = SDL_GetCurrentVideoDriver();
    if (!driver_chosen && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error = "no display server answered";
        return std::nullopt;
    }
    scale = fitting_scale(scale, fullscreen);
    auto h = std::make_shared<Handles>();
    Uint32 flags = SDL_WINDOW_RESIZABLE | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    h->window = SDL_CreateWindow("QUAD-CRUSHER", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 320 * scale, 240 * scale, flags);
    if (h->window == nullptr || SDL_GetWindowSurface(h->window) == nullptr) {
        error = SDL_GetError();
        return std::nullopt;
    }
    SDL_SetWindowMinimumSize(h->window, 320, 240);
    set_window_icon(h->window);
    SDL_DisplayMode mode;
    int refresh =
        SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate : 60;
    h->frame_interval = SDL_GetPerformanceFrequency() / static_cast<std::uint64_t>(refresh);
    return FramePresenter(std::move(h));
}

bool FramePresenter::changed(const std::uint8_t* video) const {
    return std::memcmp(h_->shown.data(), video, VIDEO_BYTES) != 0;
}

bool FramePresenter::present(const std::uint8_t* video) {
    Handles& h = *h_;
    if (!h.whole && !changed(video))
        return false;
    std::memcpy(h.shown.data(), video, VIDEO_BYTES);
    std::uint64_t now = SDL_GetPerformanceCounter();
    h.bucket = std::max(h.bucket, now - std::min(now, h.frame_interval)) + h.frame_interval;
    SDL_Surface* surface = SDL_GetWindowSurface(h.window);
    if (surface == nullptr)
        return false;
    if (surface->w != h.window_w || surface->h != h.window_h || h.picture == nullptr) {
        h.window_w = surface->w;
        h.window_h = surface->h;
        h.area = letterbox(surface->w, surface->h);
        h.scaler.resize(h.area.w, h.area.h);
        if (h.picture != nullptr)
            SDL_FreeSurface(h.picture);
        h.picture = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<std::uint32_t*>(h.scaler.pixels()), h.scaler.width(), h.scaler.height(), 32,
            h.scaler.width() * 4, SDL_PIXELFORMAT_ARGB8888);
        h.whole = true;
    }
    PixelRect dirty = h.scaler.update(video);
    if (h.picture == nullptr || (!h.whole && dirty.w == 0))
        return false;
    SDL_Rect from{0, 0, h.scaler.width(), h.scaler.height()};
    if (!h.whole)
        from = {dirty.x, dirty.y, dirty.w, dirty.h};
    SDL_Rect to{h.area.x + from.x, h.area.y + from.y, from.w, from.h};
    if (h.whole)
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    SDL_BlitSurface(h.picture, &from, surface, &to);
    SDL_Rect everything{0, 0, surface->w, surface->h};
    to = {h.area.x + from.x, h.area.y + from.y, from.w, from.h};  // the blit may clip it
    SDL_UpdateWindowSurfaceRects(h.window, h.whole ? &everything : &to, 1);
    h.whole = false;
    return true;
}

bool FramePresenter::present_if_due(const std::uint8_t* video) {
    return ns_until_due() == 0 && present(video);
}

std::int64_t FramePresenter::ns_until_due() const {
    std::uint64_t now = SDL_GetPerformanceCounter();
    if (now >= h_->bucket)
        return 0;
    return static_cast<std::int64_t>((h_->bucket - now) * 1'000'000'000 /
                                     SDL_GetPerformanceFrequency());
}

void FramePresenter::redraw(const std::uint8_t* video) {
    h_->whole = true;
    present(video);
}

void FramePresenter::toggle_fullscreen() {
    bool full = (SDL_GetWindowFlags(h_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(h_->window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace pc

namespace pc {

std::optional<std::pair<int, int>> FramePresenter::frame_pixel(int window_x, int window_y) const {
    const SDL_Rect& a = h_->area;
    if (a.w <= 0 || a.h <= 0 || window_x < a.x || window_y < a.y || window_x >= a.x + a.w ||
        window_y >= a.y + a.h)
        return std::nullopt;
    return std::make_pair((window_x - a.x) * FRAME_WIDTH / a.w,
                          (window_y - a.y) * FRAME_HEIGHT / a.h);
}

}  // namespace pc
