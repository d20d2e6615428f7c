// SPDX-License-Identifier: GPL-3.0-or-later
// Hooks for running the lesson in-process under the test harness: the headless
// machine starts from a command line of its own, and the two ways a run ends
// become exceptions the test catches instead of ending the test program.
#pragma once

#include <string>
#include <vector>

namespace pc::testing {

// exit_program(status) under the harness.
struct ProgramExit {
    int status;
};

// key_read found the key script used up (the final screen is saved first).
struct OutOfKeys {};

// Starts a fresh headless machine with these options (as on the command line,
// without the program's name; --backend headless is implied). Everything of the
// run before is reset: memory, keys, clock, open files. Returns what boot()
// returns: -1 when the lesson may run, else the status of a bad option.
int start(const std::vector<std::string>& options);

// Virtual time since the start, in microseconds.
long long virtual_us();

}  // namespace pc::testing
