// SPDX-License-Identifier: GPL-3.0-or-later
// The user's home folder, for "~" wherever a person may type it: a location
// in the start-up dialog, a folder on the command line.
#pragma once

#include <string>

namespace pc {

// $HOME when it is an absolute path, else the home folder of the user's
// passwd entry; empty when neither names one (never "/" for want of one).
std::string home_folder();

// A folder as a person typed it, with a leading "~" or "~/" standing for the
// home folder, as the shell does (also after "=", where a shell leaves it:
// --drive A=~/class-disk). Anything else, and "~" when there is no home
// folder, is kept as typed.
std::string expand_home(const std::string& typed);

}  // namespace pc
