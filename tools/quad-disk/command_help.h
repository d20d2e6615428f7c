// SPDX-License-Identifier: GPL-3.0-or-later
// What quad-disk says of itself and of each command: the text of --help, and of
// a command called without what it needs.
#pragma once

namespace quad_disk {

extern const char USAGE[];
extern const char BUILD_HELP[];
extern const char DUMP_HELP[];
extern const char CHECK_HELP[];
extern const char NEW_HELP[];

}  // namespace quad_disk
