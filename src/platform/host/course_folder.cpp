// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/host/course_folder.h"

#include <cstdlib>

#include "platform/host/home_folder.h"

namespace pc {

// Only builds the path and creates nothing; a relative or empty XDG_CACHE_HOME falls through to
// the home folder, so seed 7 with home /home/u gives /home/u/.cache/quad-crusher/course-7.
std::string course_folder(std::uint64_t seed) {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    std::string base;
    if (cache != nullptr && cache[0] == '/')
        base = cache;
    else if (!home_folder().empty())
        base = home_folder() + "/.cache";
    else
        return "";
    return base + "/quad-crusher/course-" + std::to_string(seed);
}

}  // namespace pc
