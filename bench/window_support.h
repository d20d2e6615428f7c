// SPDX-License-Identifier: GPL-3.0-or-later
// The window benchmarks' dealings with a program under the X display: start
// and stop it, find its window, read its CPU time.
#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <string>
#include <vector>

namespace qc_bench {

// Starts the program at path with these arguments, in this environment; -1
// when it cannot start.
pid_t start_program(const std::string& path, const std::vector<std::string>& args = {});
// Ends it as a window manager's close would, or by force after two seconds.
void stop_program(pid_t pid);
// The top-level window of this title, or 0.
Window find_window(Display* display, const std::string& title);
// A key pressed and released in the window, as the X server would send it.
void send_key(Display* display, Window window, KeySym sym);
// The CPU time the process has used, in seconds.
double cpu_seconds(pid_t pid);

}  // namespace qc_bench
