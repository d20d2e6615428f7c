// SPDX-License-Identifier: GPL-3.0-or-later
// The window benchmarks' dealings with a program under the X display: start
// and stop it, find its window, read its CPU time.
#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <string>

namespace qc_bench {

// Starts the program at path, in this environment; -1 when it cannot start.
pid_t start_program(const std::string& path);
// Ends it as a window manager's close would, or by force after two seconds.
void stop_program(pid_t pid);
// The top-level window of this title, or 0.
Window find_window(Display* display, const std::string& title);
// The CPU time the process has used, in seconds.
double cpu_seconds(pid_t pid);

}  // namespace qc_bench
