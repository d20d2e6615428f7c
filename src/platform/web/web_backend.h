// SPDX-License-Identifier: GPL-3.0-or-later
// The tutor in a web page: the frame buffer on a canvas, the page's keys, the
// speaker through Web Audio, the clock kept to the page's. The lesson's blocking
// waits give the browser its turn (emscripten's Asyncify), so it keeps its loops.
#pragma once

#include <memory>

#include "platform/machine/machine.h"

namespace pc {

// The page's backend, on the machine booted with the options of the page's address.
std::unique_ptr<Backend> make_web_backend(Machine& machine);

}  // namespace pc
