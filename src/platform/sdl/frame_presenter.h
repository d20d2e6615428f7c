// SPDX-License-Identifier: GPL-3.0-or-later
// The window that shows the frame buffer: 320 x 200 pixels on the PC monitor's
// 4:3 shape (pixels 1.2 times taller than wide), sharp at any size, in the
// largest 4:3 area of the window, letterboxed. The picture is scaled on the
// CPU (frame_scaler.h) and only what changed is sent to the display, so that
// a blinking cursor costs next to nothing even without a graphics card.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace pc {

class FramePresenter {
  public:
    // A window of scale x 320 x 240, made smaller when that would not fit the
    // display's usable area (said on stderr); nothing and the reason when
    // there is no display.
    static std::optional<FramePresenter> open(int scale, bool fullscreen, std::string& error);

    // Whether the video memory differs from what the window shows.
    bool changed(const std::uint8_t* video) const;
    // Shows what changed, now; false when nothing had.
    bool present(const std::uint8_t* video);
    // Shows what changed if a display frame has passed since the last present.
    bool present_if_due(const std::uint8_t* video);
    // Nanoseconds until a display frame has passed since the last present.
    std::int64_t ns_until_due() const;
    // Draws the whole window again (it was resized or uncovered).
    void redraw(const std::uint8_t* video);
    void toggle_fullscreen();
    // The pixel (x 0..319, y 0..199) of the frame under a point of the window,
    // or nothing outside the picture.
    std::optional<std::pair<int, int>> frame_pixel(int window_x, int window_y) const;

  private:
    struct Handles;
    explicit FramePresenter(std::shared_ptr<Handles> handles) : h_(std::move(handles)) {}
    std::shared_ptr<Handles> h_;
};

}  // namespace pc
