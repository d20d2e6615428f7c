// SPDX-License-Identifier: GPL-3.0-or-later
// The files a run writes for the person who runs it: made before the run, and
// asked at its end whether all of them were written whole.
#pragma once

#include "platform/machine/machine.h"

namespace pc {

// Makes the files the options name for the run to write (screenshots folder,
// trace, screen text, sound). False, after saying why, when one cannot be made:
// a fault of the command line, found before any of the run is lost.
bool open_outputs(Machine& m);

// Whether something the run wrote could not be written whole.
bool output_lost(const Machine& m);

}  // namespace pc
