// SPDX-License-Identifier: GPL-3.0-or-later
// Starting the machine, for the executable's main: it names the backends it was
// built with, and boot makes the one the options ask for.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/machine/machine.h"

namespace pc {

using BackendMaker = std::unique_ptr<Backend> (*)(Machine&);

// Makes the course of a seed, as quad-disk generate does, into the folder
// given; false with the reason in fault.
using CourseMaker = bool (*)(std::uint64_t seed, const std::string& folder, std::string& fault);

struct BackendMakers {
    BackendMaker window;    // the default: a window, or in a web page the page
    BackendMaker headless;  // --backend headless; null where there is none
    // --course-seed: the course generator of the build, which the program's
    // entry links; null where there is none.
    CourseMaker course = nullptr;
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
