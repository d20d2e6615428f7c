// SPDX-License-Identifier: GPL-3.0-or-later
// The folders the command line names for the data disk and the drives, checked
// once every option is read.
#pragma once

#include <string>

#include "platform/options/options.h"

namespace pc {

// False, with a message naming the folder in error, when --disk or a --drive
// names a folder that does not exist: a mistyped folder would otherwise show
// only the data-disk screen, where nothing can be inserted. The bundled disk,
// when no --disk is given, is the build's to provide and is not checked here.
// --progress must name a folder, or one to be made in a folder that exists.
bool check_folders(const Options& options, std::string& error);

}  // namespace pc
