// SPDX-License-Identifier: GPL-3.0-or-later
// What quad-disk says of itself and of each command: the text of --help, and of
// a command called without what it needs.
#pragma once

#include <iosfwd>
#include <string>

namespace quad_disk {

// The folder of the installed source format: beside the program when it runs
// from an installed tree (whatever prefix it was installed or moved to), else
// where the build meant to install it.
std::string doc_folder();

// quad-disk --help: the commands, and where the source format is described.
std::string usage();

extern const char BUILD_HELP[];
extern const char DUMP_HELP[];
extern const char CHECK_HELP[];
extern const char NEW_HELP[];
extern const char SCORES_HELP[];
extern const char GENERATE_HELP[];

// A command given wrongly: one line that says what is wrong, and where help is.
// Returns the exit status of wrong arguments, 2.
int usage_error(std::ostream& err, const std::string& command, const std::string& fault);

}  // namespace quad_disk
