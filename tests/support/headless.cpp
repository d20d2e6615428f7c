// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/headless.h"

#include <gtest/gtest.h>

namespace qc_test {

int run_headless(const std::vector<std::string>& options, const std::function<void()>& body) {
    int booted = pc::testing::start(options);
    if (booted != -1) {
        ADD_FAILURE() << "the headless machine did not start: status " << booted;
        return booted;
    }
    try {
        body();
    } catch (const pc::testing::ProgramExit& exit) {
        return exit.status;
    } catch (const pc::testing::OutOfKeys&) {
        return 3;
    }
    return STILL_RUNNING;
}

}  // namespace qc_test
