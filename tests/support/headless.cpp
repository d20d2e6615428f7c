// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/headless.h"

#include <gtest/gtest.h>

namespace qc_test {

// booted is -1 after a good start, so it can't be tested against zero. ADD_FAILURE records the
// failure without leaving the function, so the status still reaches the caller.
int run_status(const LessonOutcome& outcome) {
    if (outcome.booted != -1) {
        ADD_FAILURE() << "the headless machine did not start: status " << outcome.booted;
        return outcome.booted;
    }
    return outcome.status;
}

int run_headless(const std::vector<std::string>& options, const std::function<void()>& body) {
    return run_status(LessonRun().options(options).run(body));
}

}  // namespace qc_test
