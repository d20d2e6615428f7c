// SPDX-License-Identifier: GPL-3.0-or-later
// quad-disk: the teachers' tool for the record files of a data disk.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "quad-disk/commands.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const int status = quad_disk::run_command(args, std::cout, std::cerr);
    // A dump or a help that did not reach a full disk or a closed file is no
    // success: the status says so, and standard error why.
    errno = 0;
    std::cout.flush();
    if (!std::cout || std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::cerr << "quad-disk: error: standard output: "
                  << (errno != 0 ? std::strerror(errno) : "a write failed") << "\n";
        return 1;
    }
    return status;
}
