// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/machine/machine_outputs.h"

#include <filesystem>
#include <iostream>

namespace pc {

// Output files are opened in turn and the first failure stops the rest; an option left empty is
// skipped. output_lost later gathers their failure flags for end_program.
bool open_outputs(Machine& m) {
    const Options& o = m.options;
    if (!o.screenshots.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(o.screenshots, ec);
        // This test decides, not ec: a folder already there passes, a plain file of that name does
        // not.
        if (!std::filesystem::is_directory(o.screenshots, ec)) {
            std::cerr << "quad-crusher: --screenshots: cannot make the folder '" << o.screenshots
                      << "'\n";
            return false;
        }
    }
    return (o.trace.empty() || m.trace.open(o.trace)) &&
           (o.screen_text.empty() || m.screen_text.open("--screen-text", o.screen_text)) &&
           (o.wav.empty() || m.wav.open("--wav", o.wav));
}

bool output_lost(const Machine& m) {
    return m.trace.failed() || m.screen_text.failed() || m.wav.failed() || m.screenshot_lost;
}

}  // namespace pc
