// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of quad-disk, callable in-process (the tests run them so).
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace quad_disk {

// args without the program's name; returns the exit status.
int run_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace quad_disk
