// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/web_probe.h"

#include <emscripten.h>

#include <array>
#include <cstdio>
#include <optional>
#include <string>

#include "platform/harness/screen_reader.h"
#include "platform/pc.h"

namespace {

// Keeps a copy of the last settled screen and a count of them for the page to read. The backend
// calls probe_settled once the keyboard idles with no key waiting; the copy then stands still
// while qc_video and qc_screen_text follow the live video memory.
std::array<std::uint8_t, pc::VIDEO_BYTES> settled_frame{};
int settled_count = 0;

}  // namespace

namespace pc {

void probe_settled(const std::uint8_t* video) {
    std::copy(video, video + VIDEO_BYTES, settled_frame.begin());
    ++settled_count;
}

}  // namespace pc

extern "C" {

EMSCRIPTEN_KEEPALIVE const std::uint8_t* qc_video() {
    return pc::video_memory();
}

EMSCRIPTEN_KEEPALIVE int qc_settled_count() {
    return settled_count;
}

EMSCRIPTEN_KEEPALIVE const std::uint8_t* qc_settled_frame() {
    return settled_frame.data();
}

EMSCRIPTEN_KEEPALIVE const char* qc_screen_text() {
    // The font the lesson loads, from the page's files.
    static std::optional<pc::ScreenReader> reader;
    // Built once and kept; a missing or short font file leaves it empty, so the next call tries
    // again.
    if (!reader) {
        std::array<std::uint8_t, pc::FONT_BYTES> font{};
        std::FILE* f = std::fopen("/FLOW.SET", "rb");
        if (f == nullptr)
            return "";
        std::size_t n = std::fread(font.data(), 1, font.size(), f);
        std::fclose(f);
        if (n != font.size())
            return "";
        reader.emplace(font.data());
    }
    // Static, so the returned pointer outlives the call, until the next one rewrites the text.
    static std::string text;
    text.clear();
    for (const pc::TextRun& run : reader->runs(pc::video_memory()))
        text += std::to_string(run.row) + " " + std::to_string(run.col) + " " + run.text + "\n";
    return text.c_str();
}
}
