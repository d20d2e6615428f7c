// SPDX-License-Identifier: GPL-3.0-or-later
// The platform's own command line, as an emulator takes it: the lesson takes no
// settings, so every option has a default and a plain run needs none.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/harness/key_script.h"
#include "platform/pc.h"

namespace pc {

struct Options {
    enum class Backend { sdl, headless } backend = Backend::sdl;
    int scale = 3;  // the window is scale x 320 x 240
    bool fullscreen = false;
    std::string disk;                    // the folder "\" stands for
    std::array<std::string, 26> drives;  // A..Z; empty: the current directory
    std::string printer_dir;             // empty until given, then filled in by check_options
    bool printer_lp = false;
    bool from_desktop = false;  // started from a desktop menu, not a terminal
    bool speak = false;         // the window says the screen's text (speech-dispatcher)
    std::string progress_dir;   // --progress: where students' places are kept
    bool no_progress = false;   // --no-progress: no places kept anywhere
    std::vector<ScriptItem> keys;
    bool keys_given = false;
    std::string screenshots, screen_text, trace, wav, demo;
    long frames_ms = 0;  // 0: no frames
    std::optional<std::uint32_t> seed;
    // The generated course that \ holds in place of the bundled disk; it is
    // made at start into the cache folder (course_folder.h), never the installed one.
    std::optional<std::uint64_t> course_seed;
    bool help = false, version = false;
};

// Parses argv into options (as getopt_long reads them: "--scale 4" or
// "--scale=4"), then checks them with check_options
// (options_check.h). On a fault returns false
// with a message that names it in error. disk defaults to the bundled disk
// (data_folder.h).
bool parse_options(int argc, char** argv, Options& options, std::string& error);

}  // namespace pc
