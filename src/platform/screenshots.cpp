/*
 * Puts the frame in video memory on disk under a given name, as a PNG picture, as the text read
 * off it, or both, as the options ask. The constructor prepares the text side once: it loads the
 * font for the reader and empties the text file, to which each save then appends. Every save also
 * marks the shot in the trace.
 */
#include "platform/screenshots.h"

#include <array>
#include <cstdio>
#include <filesystem>

#include "platform/png_file.h"

namespace pc {

Screenshots::Screenshots(Machine& machine) : machine_(machine) {
    if (machine.options.screen_text.empty())
        return;
    // The same font the lesson loads, found the way it finds it.
    auto path = find_dos_file("FLOW.SET", machine.drives);
    std::array<std::uint8_t, FONT_BYTES> font{};
    if (std::FILE* f = path ? std::fopen(path->c_str(), "rb") : nullptr) {
        std::size_t n = std::fread(font.data(), 1, font.size(), f);
        std::fclose(f);
        // A short file is accepted, since the bytes it lacks stay zero.
        if (n > 0)
            reader_.emplace(font.data());
    }
    if (!reader_)
        std::fprintf(stderr, "quad-crusher: --screen-text: FLOW.SET not found, no text is read\n");
    // A fresh file for this run.
    if (std::FILE* f = std::fopen(machine.options.screen_text.c_str(), "w"))
        std::fclose(f);
}

void Screenshots::save(const std::string& name) {
    const Options& options = machine_.options;
    if (!options.screenshots.empty()) {
        // Made at the first shot, so a run without one leaves no folder; a failure here shows up
        // when the picture cannot be written.
        if (!folder_made_) {
            std::error_code ec;
            std::filesystem::create_directories(options.screenshots, ec);
            folder_made_ = true;
        }
        std::string path = options.screenshots + "/" + name + ".png";
        if (!save_png(path, machine_.video.data()))
            std::fprintf(stderr, "quad-crusher: cannot write %s\n", path.c_str());
    }
    if (!options.screen_text.empty()) {
        if (std::FILE* f = std::fopen(options.screen_text.c_str(), "a")) {
            std::fprintf(f, "# %s\n", name.c_str());
            // Without a font the heading still goes in, with no text under it.
            if (reader_)
                for (const TextRun& run : reader_->runs(machine_.video.data()))
                    std::fprintf(f, "%d %d %s\n", run.row, run.col, run.text.c_str());
            std::fclose(f);
        }
    }
    machine_.trace.shot(now_us(), name);
}

}  // namespace pc
