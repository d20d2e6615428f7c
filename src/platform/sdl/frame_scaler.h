// SPDX-License-Identifier: GPL-3.0-or-later
// The frame buffer drawn at window size on the CPU: what an integer upscale
// without smoothing followed by one smooth (bilinear) scale to the target size
// gives, computed in one pass, and only where the screen changed. A blinking
// cursor thus costs a few hundred pixels instead of a whole window.
#pragma once

#include <cstdint>
#include <vector>

namespace pc {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

class FrameScaler {
  public:
    // The size to draw at (the 4:3 area of the window); forgets what was drawn.
    void resize(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }

    // Brings the picture (0xAARRGGBB, width() pixels a row) up to date with the
    // video memory; returns the rectangle that changed (w = 0: none).
    PixelRect update(const std::uint8_t* video);

    const std::uint32_t* pixels() const { return pixels_.data(); }

  private:
    struct Tap {
        std::uint16_t first, second;  // source pixels
        std::uint16_t weight;         // of the second, 0..256
    };
    static std::vector<Tap> taps(int out, int source);
    void draw(int sy0, int sy1, int x0, int x1, int y0, int y1);

    int width_ = 0, height_ = 0;
    std::vector<Tap> columns_, rows_;
    std::vector<std::uint32_t> pixels_;
    std::vector<std::uint32_t> widened_;  // each source row scaled across: 200 x width_
    std::vector<std::uint8_t> shown_;     // the video memory last drawn
    std::vector<std::uint8_t> indices_;   // its 320 x 200 colour indices
    bool drawn_ = false;
};

}  // namespace pc
