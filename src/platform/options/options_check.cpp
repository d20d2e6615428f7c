// SPDX-License-Identifier: GPL-3.0-or-later
// The checks of the whole command line, after every option is read.
#include "platform/options/options_check.h"

#include "platform/host/reports_folder.h"

namespace pc {

bool check_options(Options& options, std::string& error) {
    if (options.backend != Options::Backend::headless) {
        // The window types a key script too, and its --wav is what the sound
        // device was handed.
        const char* headless_only = !options.screenshots.empty()   ? "--screenshots"
                                    : options.frames_ms != 0       ? "--frames"
                                    : !options.screen_text.empty() ? "--screen-text"
                                                                   : nullptr;
        if (headless_only != nullptr) {
            error = std::string(headless_only) +
                    " is for the headless backend (add --backend headless)";
            return false;
        }
    }
    if (options.frames_ms != 0 && options.screenshots.empty()) {
        error = "--frames needs --screenshots DIR to save them in";
        return false;
    }
    if (options.printer_dir.empty())
        options.printer_dir = options.from_desktop ? desktop_reports_folder() : "reports";
    return true;
}

}  // namespace pc
