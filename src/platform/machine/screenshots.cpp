// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/machine/screenshots.h"

#include <array>
#include <cstdio>

#include "platform/harness/png_file.h"

namespace pc {

// The reader is built only when a screen-text file was asked for. If the font can't be read, the
// run goes on: reader_ stays empty and save() writes each screen's name with no text under it.
Screenshots::Screenshots(Machine& machine) : machine_(machine) {
    if (machine.options.screen_text.empty())
        return;
    // The same font the lesson loads, found the way it finds it.
    std::array<std::uint8_t, FONT_BYTES> font{};
    if (read_font_file("FLOW.SET", machine.drives, font.data(), font.size()))
        reader_.emplace(font.data());
    else
        std::fprintf(stderr, "quad-crusher: --screen-text: no FLOW.SET found, no text is read\n");
}

void Screenshots::save(const std::string& name) {
    const Options& options = machine_.options;
    if (!options.screenshots.empty()) {
        std::string path = options.screenshots + "/" + name + ".png";
        // A failed PNG doesn't end the save: the text and the trace note still follow, and
        // screenshot_lost stays set even if later screens succeed.
        if (!save_png(path, machine_.video.data())) {
            std::fprintf(stderr, "quad-crusher: --screenshots: cannot write '%s'\n", path.c_str());
            machine_.screenshot_lost = true;
        }
    }
    if (std::FILE* f = machine_.screen_text.get(); f != nullptr && !machine_.screen_text.failed()) {
        // The name line comes first, so rows such as "3 10 MENU" (row, column, text) belong to the
        // name above them.
        std::fprintf(f, "# %s\n", name.c_str());
        if (reader_)
            for (const TextRun& run : reader_->runs(machine_.video.data()))
                std::fprintf(f, "%d %d %s\n", run.row, run.col, run.text.c_str());
        machine_.screen_text.flush();
    }
    machine_.trace.shot(now_us(), name);
}

}  // namespace pc
