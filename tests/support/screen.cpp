// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/screen.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "platform/harness/screen_reader.h"
#include "platform/machine/dos_files.h"
#include "platform/pc.h"

namespace qc_test {
namespace {

// The font the program loads: FLOW.SET in the current directory, else in the
// build folder where the build leaves it beside the program.
const pc::ScreenReader* reader() {
    static std::unique_ptr<pc::ScreenReader> loaded = [] {
        pc::DosDrives drives;
        drives.data_folder = QC_BUILD_DIR;
        std::array<std::uint8_t, pc::FONT_BYTES> font{};
        return pc::read_font_file("FLOW.SET", drives, font.data(), font.size())
                   ? std::make_unique<pc::ScreenReader>(font.data())
                   : std::unique_ptr<pc::ScreenReader>();
    }();
    if (!loaded)
        ADD_FAILURE() << "FLOW.SET not found: the screen cannot be read";
    return loaded.get();
}

}  // namespace

std::string text_at(int row, int col, int length) {
    const pc::ScreenReader* r = reader();
    return r != nullptr ? r->text_at(pc::video_memory(), row, col, length) : std::string();
}

int cell_colour(int row, int col) {
    return pc::cell_colour(pc::video_memory(), row, col);
}

}  // namespace qc_test
