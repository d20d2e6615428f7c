// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program finds its own data: the bundled data disk ("disk") and the
// fonts. The build leaves them beside the program; an installed program finds
// them under ../share/quad-crusher relative to its own folder, so that it runs
// from any prefix (/usr, /usr/local, a folder unpacked anywhere).
#pragma once

#include <string>

namespace pc {

// Whether path names a folder (links followed).
bool is_folder(const std::string& path);

// The folder of the running program, links resolved ("." when unknown).
std::string program_folder();

// The folder that holds the bundled disk and the fonts for a program in
// program_folder: the program's own folder when a "disk" folder lies beside
// it, else ../share/quad-crusher when that exists, else the program's folder.
std::string data_folder_of(const std::string& program_folder);

// data_folder_of(program_folder()).
std::string data_folder();

}  // namespace pc
