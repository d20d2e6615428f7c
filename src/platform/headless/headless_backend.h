// SPDX-License-Identifier: GPL-3.0-or-later
// No display: keys from the script, time as fast as the CPU runs, screens and
// sound to files.
#pragma once

#include <memory>

#include "platform/machine/machine.h"

namespace pc {

// The backend of --backend headless, on the machine booted with its options.
std::unique_ptr<Backend> make_headless_backend(Machine& machine);

}  // namespace pc
