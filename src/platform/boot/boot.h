// SPDX-License-Identifier: GPL-3.0-or-later
// Starting the machine, for the executable's main: it names the backends it was
// built with, and boot makes the one the options ask for.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/machine/machine.h"

namespace pc {

using BackendMaker = std::unique_ptr<Backend> (*)(Machine&);

struct BackendMakers {
    BackendMaker window;    // the default: a window, or in a web page the page
    BackendMaker headless;  // --backend headless; null where there is none
};

// Reads the platform's own options (--backend, --disk, --keys, ...) and starts
// the backend. start_seed is where the lesson starts its random generator, for
// --help to name. Returns -1 when the lesson should run, or else the exit status
// the program should end with at once (after --help, --version, a bad option,
// or a backend that cannot start).
int boot(int argc, char** argv, const BackendMakers& makers, std::uint32_t start_seed);

// The piece named by --demo, or nullptr when the lesson runs normally.
const char* demo_name();

}  // namespace pc
