// SPDX-License-Identifier: GPL-3.0-or-later
// A real window with real keys and sound, in step with the wall clock.
#pragma once

#include <memory>

#include "platform/machine/machine.h"

namespace pc {

// nullptr, after one line on standard error, when there is no display.
std::unique_ptr<Backend> make_sdl_backend(Machine& machine);

}  // namespace pc
