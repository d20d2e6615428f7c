// SPDX-License-Identifier: GPL-3.0-or-later
#include "animation_support.h"

#include "device/screen.h"
#include "support/scoped.h"
#include "text/font.h"

namespace qc_test {

// Loads fonts from the build folder, compares a sprite's runs with a captured screen byte by byte,
// and collects a copy of the screen at each pause.
void load_program_fonts() {
    // The font loader looks in the current directory first.
    qc_test::InFolder in_build(QC_BUILD_DIR);
    load_fonts();
}

bool shows_sprite(const Screen& screen, Sprite sprite, int row, int column) {
    for (; *sprite != nullptr; ++sprite) {
        const SpriteRun* run = *sprite;
        // A run starts with its width, height, column offset and row offset; the cells follow row
        // by row, two bytes each, so cell moves steadily through them.
        const SpriteRun* cell = run + RUN_HEADER_BYTES;
        for (int i = 0; i < run[1]; ++i) {
            const std::uint8_t* line = screen.data() + row_offset(row + run[3] + i);
            for (int k = 0; k < run[0]; ++k, cell += 2) {
                int at = 2 * (column + run[2] + k);
                if (line[at] != cell[0] || line[at + 1] != cell[1])
                    return false;
            }
        }
    }
    return true;
}

std::vector<Screen> record_pauses(const std::function<void()>& body) {
    std::vector<Screen> pauses;
    watch_pauses([&](const Screen& s) { pauses.push_back(s); }, body);
    return pauses;
}

}  // namespace qc_test
