// SPDX-License-Identifier: GPL-3.0-or-later
// What the process needs before it opens its first file or says its first word.
#pragma once

#include <signal.h>

namespace pc {

// Standard input, output and error, when closed, are opened on /dev/null: a
// file the run opens would otherwise take the number of a closed one, and what
// is said on standard error would land in a --trace or --wav file. A write to
// a pipe nobody reads (stderr piped into a program that has ended) and one past
// a file-size limit (ulimit -f) fail like any other instead of ending the
// program: it goes on, and the write's own check says what was lost and
// removes what was cut short.
void prepare_process();

// The signals prepare_process ignores, for a program the tutor starts (lp) to
// have at their defaults again.
sigset_t ignored_signals();

}  // namespace pc
