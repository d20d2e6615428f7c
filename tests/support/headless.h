// SPDX-License-Identifier: GPL-3.0-or-later
// Running lesson code in-process on the headless machine: start it with a key
// script and options, run the code, and learn how the run ended.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/machine/pc_testing.h"
#include "support/lesson_run.h"

namespace qc_test {

// The status of a run; a machine that refused its options fails the test (and
// the status it refused them with is returned).
int run_status(const LessonOutcome& outcome);

// Starts a fresh headless machine with the options (e.g. {"--keys", "Ann<Enter>"})
// and runs body on it. Returns the exit_program status, 3 when the key script
// ran out while the program waited for a key, or STILL_RUNNING. A bad option
// fails the test.
int run_headless(const std::vector<std::string>& options, const std::function<void()>& body);

}  // namespace qc_test
