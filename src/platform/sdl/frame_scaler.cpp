// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/frame_scaler.h"

#include <algorithm>
#include <cstring>

#include "platform/hardware/cga.h"
#include "platform/hardware/pc_types.h"

namespace pc {
namespace {

constexpr int WIDTH = FRAME_WIDTH, HEIGHT = FRAME_HEIGHT;

// a and b mixed, b by weight/256: red and blue in one multiply, green in another.
std::uint32_t blend(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
    std::uint32_t keep = 256 - weight;
    std::uint32_t red_blue = ((a & 0xFF00FFu) * keep + (b & 0xFF00FFu) * weight) >> 8 & 0xFF00FFu;
    std::uint32_t green = ((a & 0x00FF00u) * keep + (b & 0x00FF00u) * weight) >> 8 & 0x00FF00u;
    return 0xFF000000u | red_blue | green;
}

}  // namespace

// For each output pixel along one direction: the two source pixels its sample
// falls between and the weight of the second. The sample point is the pixel's
// centre in the integer-upscaled image, as a smooth scale of that image takes it.
std::vector<FrameScaler::Tap> FrameScaler::taps(int out, int source) {
    int factor = std::max(1, (out + source - 1) / source);
    int up = source * factor;
    std::vector<Tap> result(static_cast<std::size_t>(out));
    for (int i = 0; i < out; ++i) {
        // u = (i + 0.5) * up / out - 0.5, in 1/256ths
        long long u256 = ((2LL * i + 1) * up * 256) / (2LL * out) - 128;
        u256 = std::clamp<long long>(u256, 0, (up - 1) * 256LL);
        int left = static_cast<int>(u256 / 256);
        int right = std::min(left + 1, up - 1);
        result[static_cast<std::size_t>(i)] = {static_cast<std::uint16_t>(left / factor),
                                               static_cast<std::uint16_t>(right / factor),
                                               static_cast<std::uint16_t>(u256 % 256)};
    }
    return result;
}

void FrameScaler::resize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    columns_ = taps(width_, WIDTH);
    rows_ = taps(height_, HEIGHT);
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
                   0xFF000000u);
    widened_.assign(static_cast<std::size_t>(width_) * HEIGHT, 0xFF000000u);
    shown_.assign(VIDEO_BYTES, 0);
    indices_.assign(WIDTH * HEIGHT, 0);
    drawn_ = false;
}

PixelRect FrameScaler::update(const std::uint8_t* video) {
    // The source rectangle that changed, in pixels.
    int sx0 = WIDTH, sx1 = -1, sy0 = HEIGHT, sy1 = -1;
    for (int row = 0; row < HEIGHT; ++row) {
        int at = frame_row_offset(row);
        if (drawn_ && std::memcmp(video + at, shown_.data() + at, FRAME_ROW_BYTES) == 0)
            continue;
        int first = 0, last = FRAME_ROW_BYTES - 1;
        if (drawn_) {
            while (video[at + first] == shown_[static_cast<std::size_t>(at + first)])
                ++first;
            while (video[at + last] == shown_[static_cast<std::size_t>(at + last)])
                --last;
        }
        std::memcpy(shown_.data() + at, video + at, FRAME_ROW_BYTES);
        for (int byte = first; byte <= last; ++byte)
            for (int p = 0; p < 4; ++p)
                indices_[static_cast<std::size_t>(row * WIDTH + 4 * byte + p)] =
                    static_cast<std::uint8_t>(byte_pixel(video[at + byte], p));
        sx0 = std::min(sx0, 4 * first);
        sx1 = std::max(sx1, 4 * last + 3);
        sy0 = std::min(sy0, row);
        sy1 = std::max(sy1, row);
    }
    drawn_ = true;
    if (sx1 < 0)
        return {};
    // The output pixels that sample any changed source pixel.
    auto span = [](const std::vector<Tap>& taps, int s0, int s1, int& o0, int& o1) {
        o0 = static_cast<int>(taps.size());
        o1 = -1;
        for (int i = 0; i < static_cast<int>(taps.size()); ++i) {
            const Tap& t = taps[static_cast<std::size_t>(i)];
            if (t.second >= s0 && t.first <= s1) {
                o0 = std::min(o0, i);
                o1 = i;
            }
        }
    };
    int x0, x1, y0, y1;
    span(columns_, sx0, sx1, x0, x1);
    span(rows_, sy0, sy1, y0, y1);
    if (x1 < 0 || y1 < 0)
        return {};
    draw(sy0, sy1, x0, x1, y0, y1);
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// Two passes: the changed source rows scaled across, then the output rows
// mixed from the two widened rows each samples.
void FrameScaler::draw(int sy0, int sy1, int x0, int x1, int y0, int y1) {
    std::uint32_t palette[4];
    for (int i = 0; i < 4; ++i)
        palette[i] = 0xFF000000u | PALETTE_RGB[i];
    for (int sy = sy0; sy <= sy1; ++sy) {
        const std::uint8_t* source = &indices_[static_cast<std::size_t>(sy * WIDTH)];
        std::uint32_t* out = &widened_[static_cast<std::size_t>(sy * width_)];
        for (int x = x0; x <= x1; ++x) {
            const Tap& c = columns_[static_cast<std::size_t>(x)];
            std::uint32_t left = palette[source[c.first]];
            std::uint32_t right = palette[source[c.second]];
            out[x] = c.weight == 0 || left == right ? left : blend(left, right, c.weight);
        }
    }
    for (int y = y0; y <= y1; ++y) {
        const Tap& r = rows_[static_cast<std::size_t>(y)];
        const std::uint32_t* top = &widened_[static_cast<std::size_t>(r.first * width_)];
        const std::uint32_t* bottom = &widened_[static_cast<std::size_t>(r.second * width_)];
        std::uint32_t* out = &pixels_[static_cast<std::size_t>(y * width_)];
        if (r.weight == 0 || r.first == r.second) {
            std::memcpy(out + x0, top + x0, static_cast<std::size_t>(x1 - x0 + 1) * 4);
            continue;
        }
        for (int x = x0; x <= x1; ++x)
            out[x] = blend(top[x], bottom[x], r.weight);
    }
}

}  // namespace pc
