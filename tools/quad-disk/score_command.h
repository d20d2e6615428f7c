// SPDX-License-Identifier: GPL-3.0-or-later
// quad-disk scores: a class's scores.csv files summed up, as text or a page.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace quad_disk {

// args after the command's name; returns the exit status: 0, 1 when a path or
// a file could not be read or no run was found, 2 for wrong arguments.
int scores(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace quad_disk
