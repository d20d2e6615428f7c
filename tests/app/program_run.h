// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the real program headless in a child process and reads back what it
// left: its exit status and the text of every saved screen.
#pragma once

#include <string>
#include <vector>

#include "support/screen_text.h"

struct ProgramRun {
    int status = -1;
    SavedScreens screens;
    std::string output;  // what the program wrote to standard output
};

// Runs build/quad-crusher --backend headless with these extra options and the key
// script, in the folder cwd (by default the build folder, where the fonts lie).
ProgramRun run_program(const std::vector<std::string>& options, const std::string& keys,
                       const std::string& work_dir, const std::string& cwd = QC_BUILD_DIR);
