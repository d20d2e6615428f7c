// SPDX-License-Identifier: GPL-3.0-or-later
// The checks of the whole command line, after every option is read.
#pragma once

#include <string>

#include "platform/options/options.h"

namespace pc {

// What can be checked only once every option is read: options that need
// others, and the defaults that depend on them. Each check sets error and
// returns false on a fault.
bool check_options(Options& options, std::string& error);

}  // namespace pc
