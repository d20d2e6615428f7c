// The window that shows the frame buffer: 320 x 200 pixels on the PC monitor's
// 4:3 shape (pixels 1.2 times taller than wide), sharp at any size: an integer
// upscale without smoothing first, then one smooth scale to the largest 4:3
// area of the window, letterboxed.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace pc {

// The 320 x 200 pixels of the CGA frame buffer as 0xAARRGGBB.
void convert_frame(const std::uint8_t* video, std::uint32_t* pixels);

class FramePresenter {
  public:
    // A window of scale x 320 x 240; nothing and the reason when there is no display.
    static std::optional<FramePresenter> open(int scale, bool fullscreen, std::string& error);

    // Shows the frame now.
    void present(const std::uint8_t* video);
    // Shows the frame if it changed and (unless now) a display frame has passed
    // since the last.
    void present_if_due(const std::uint8_t* video, bool now = false);
    void toggle_fullscreen();

  private:
    struct Handles;
    explicit FramePresenter(std::shared_ptr<Handles> handles) : h_(std::move(handles)) {}
    std::shared_ptr<Handles> h_;
};

}  // namespace pc
