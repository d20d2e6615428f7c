// SPDX-License-Identifier: GPL-3.0-or-later
// The program from its command line to its end, on the backends its build names.
#pragma once

#include "platform/boot/boot.h"

// Boots the machine on one of backends, then plays the --demo piece or runs the
// lesson; returns only the status of a run that ended before the lesson began.
int program_main(int argc, char** argv, const pc::BackendMakers& backends);
