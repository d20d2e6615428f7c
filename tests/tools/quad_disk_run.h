// SPDX-License-Identifier: GPL-3.0-or-later
// quad-disk run in-process, as a teacher runs it from the command line.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "quad-disk/commands.h"

namespace qc_test {

struct Ran {
    int status;
    std::string out, err;
};

inline Ran quad_disk(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    int status = quad_disk::run_command(args, out, err);
    return {status, out.str(), err.str()};
}

}  // namespace qc_test
