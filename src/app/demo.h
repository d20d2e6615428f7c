// SPDX-License-Identifier: GPL-3.0-or-later
// One piece of the program played on its own (--demo), to look at or listen to.
#pragma once

// Plays the named piece (fireworks0, fireworks1, finale, jingles, tunes) with
// sound on and ends the program; an unknown name ends it with status 2.
[[noreturn]] void run_demo(const char* name);
