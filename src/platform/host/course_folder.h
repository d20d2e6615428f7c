// SPDX-License-Identifier: GPL-3.0-or-later
// Where the course of a seed is made for the tutor to run on: the user's cache,
// never the installed files.
#pragma once

#include <cstdint>
#include <string>

namespace pc {

// $XDG_CACHE_HOME/quad-crusher/course-SEED ($XDG_CACHE_HOME when it is an
// absolute path, else ~/.cache); empty when there is no home folder to hold it.
std::string course_folder(std::uint64_t seed);

}  // namespace pc
