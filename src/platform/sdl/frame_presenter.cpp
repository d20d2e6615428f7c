#include "platform/sdl/frame_presenter.h"

#include <array>
#include <cstdlib>
#include <cstring>

#include "platform/png_file.h"

namespace pc {
namespace {

constexpr int WIDTH = 320, HEIGHT = 200;

// Four pixels of a frame-buffer byte, once for all bytes.
struct ByteTable {
    std::array<std::array<std::uint32_t, 4>, 256> pixels{};
    ByteTable() {
        for (int byte = 0; byte < 256; ++byte)
            for (int i = 0; i < 4; ++i)
                pixels[static_cast<std::size_t>(byte)][static_cast<std::size_t>(i)] =
                    0xFF000000u | PALETTE_RGB[(byte >> (6 - 2 * i)) & 3];
    }
};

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

}  // namespace

void convert_frame(const std::uint8_t* video, std::uint32_t* pixels) {
    static const ByteTable table;
    for (int row = 0; row < HEIGHT; ++row) {
        const std::uint8_t* line = video + 80 * (row / 2) + 8192 * (row % 2);
        std::uint32_t* out = pixels + row * WIDTH;
        for (int byte = 0; byte < 80; ++byte, out += 4)
            std::memcpy(out, table.pixels[line[byte]].data(), 4 * sizeof(std::uint32_t));
    }
}

struct FramePresenter::Handles {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* frame = nullptr;     // 320 x 200, the frame buffer's pixels
    SDL_Texture* upscaled = nullptr;  // an integer multiple of it
    int up_w = 0, up_h = 0;
    std::array<std::uint8_t, 16384> shown{};
    bool ever_shown = false;
    std::uint64_t last_present = 0;  // SDL performance counter
    std::uint64_t frame_interval = 0;
    ~Handles() {
        if (upscaled != nullptr)
            SDL_DestroyTexture(upscaled);
        if (frame != nullptr)
            SDL_DestroyTexture(frame);
        if (renderer != nullptr)
            SDL_DestroyRenderer(renderer);
        if (window != nullptr)
            SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

std::optional<FramePresenter> FramePresenter::open(int scale, bool fullscreen, std::string& error) {
    // Without a display server SDL would fall back to drawing off screen,
    // which shows nothing to anybody; unless a driver is asked for by name.
    auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && *value != 0;
    };
    bool driver_chosen = set("SDL_VIDEODRIVER");
    if (!driver_chosen && !set("DISPLAY") && !set("WAYLAND_DISPLAY")) {
        error = "neither DISPLAY nor WAYLAND_DISPLAY is set";
        return std::nullopt;
    }
    // Only X is there to ask: trying Wayland too would only add its complaint.
    if (!driver_chosen && !set("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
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
    auto h = std::make_shared<Handles>();
    Uint32 flags = SDL_WINDOW_RESIZABLE | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    h->window = SDL_CreateWindow("QUAD-CRUSHER", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 320 * scale, 240 * scale, flags);
    if (h->window != nullptr)
        h->renderer = SDL_CreateRenderer(h->window, -1, SDL_RENDERER_TARGETTEXTURE);
    if (h->renderer != nullptr)
        h->frame = SDL_CreateTexture(h->renderer, SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STREAMING, WIDTH, HEIGHT);
    if (h->frame == nullptr) {
        error = SDL_GetError();
        return std::nullopt;
    }
    SDL_SetTextureScaleMode(h->frame, SDL_ScaleModeNearest);
    SDL_SetWindowMinimumSize(h->window, 320, 240);
    SDL_DisplayMode mode;
    int refresh =
        SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate : 60;
    h->frame_interval = SDL_GetPerformanceFrequency() / static_cast<std::uint64_t>(refresh);
    return FramePresenter(std::move(h));
}

void FramePresenter::present(const std::uint8_t* video) {
    Handles& h = *h_;
    std::memcpy(h.shown.data(), video, h.shown.size());
    h.ever_shown = true;
    h.last_present = SDL_GetPerformanceCounter();
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(h.frame, nullptr, &pixels, &pitch) != 0)
        return;
    if (pitch == WIDTH * 4) {
        convert_frame(video, static_cast<std::uint32_t*>(pixels));
    } else {
        static std::array<std::uint32_t, WIDTH * HEIGHT> staging;
        convert_frame(video, staging.data());
        for (int row = 0; row < HEIGHT; ++row)
            std::memcpy(static_cast<std::uint8_t*>(pixels) + row * pitch, &staging[row * WIDTH],
                        WIDTH * 4);
    }
    SDL_UnlockTexture(h.frame);

    int w = 0, h_px = 0;
    SDL_GetRendererOutputSize(h.renderer, &w, &h_px);
    SDL_Rect area = letterbox(w, h_px);
    // The smallest integer multiple at least as large as the area in each
    // direction: the smooth scale then only shrinks a little, and stays sharp.
    int up_w = WIDTH * ((area.w + WIDTH - 1) / WIDTH);
    int up_h = HEIGHT * ((area.h + HEIGHT - 1) / HEIGHT);
    if (up_w != h.up_w || up_h != h.up_h) {
        if (h.upscaled != nullptr)
            SDL_DestroyTexture(h.upscaled);
        h.upscaled = SDL_CreateTexture(h.renderer, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_TARGET, up_w, up_h);
        if (h.upscaled != nullptr)
            SDL_SetTextureScaleMode(h.upscaled, SDL_ScaleModeLinear);
        h.up_w = up_w;
        h.up_h = up_h;
    }
    SDL_SetRenderDrawColor(h.renderer, 0, 0, 0, 255);
    if (h.upscaled != nullptr && SDL_SetRenderTarget(h.renderer, h.upscaled) == 0) {
        SDL_RenderCopy(h.renderer, h.frame, nullptr, nullptr);
        SDL_SetRenderTarget(h.renderer, nullptr);
        SDL_RenderClear(h.renderer);
        SDL_RenderCopy(h.renderer, h.upscaled, nullptr, &area);
    } else {
        // No render targets: one plain scale.
        SDL_RenderClear(h.renderer);
        SDL_RenderCopy(h.renderer, h.frame, nullptr, &area);
    }
    SDL_RenderPresent(h.renderer);
}

void FramePresenter::present_if_due(const std::uint8_t* video, bool now) {
    Handles& h = *h_;
    if (!now && SDL_GetPerformanceCounter() - h.last_present < h.frame_interval)
        return;
    if (h.ever_shown && std::memcmp(h.shown.data(), video, h.shown.size()) == 0)
        return;
    present(video);
}

void FramePresenter::toggle_fullscreen() {
    Handles& h = *h_;
    bool full = (SDL_GetWindowFlags(h.window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(h.window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace pc
