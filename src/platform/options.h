// The platform's own command line, as an emulator takes it: the lesson takes no
// settings, so every option has a default and a plain run needs none.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/key_script.h"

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
    std::vector<ScriptItem> keys;
    bool keys_given = false;
    std::string screenshots, screen_text, trace, wav, demo;
    long frames_ms = 0;  // 0: no frames
    std::optional<std::uint32_t> seed;
    bool help = false, version = false;
};

// Parses argv into options (as getopt_long reads them: "--scale 4" or
// "--scale=4"), then checks them with check_options. On a fault returns false
// with a message that names it in error. disk defaults to the bundled disk
// (data_folder.h).
bool parse_options(int argc, char** argv, Options& options, std::string& error);

// What can be checked only once every option is read: options that need
// others, and the defaults that depend on them. Each check sets error and
// returns false on a fault.
bool check_options(Options& options, std::string& error);

// The usage text for --help and for faults. start_seed is where the program
// starts its random generator, named as --seed's default; a run started in
// process by a test names none.
std::string usage_text(std::optional<std::uint32_t> start_seed);

}  // namespace pc
