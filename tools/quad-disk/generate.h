// SPDX-License-Identifier: GPL-3.0-or-later
// quad-disk generate: a new, verified course disk from a seed.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace quad_disk {

int generate(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace quad_disk
