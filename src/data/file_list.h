// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's list, FILEFILE: its record 1 names the problem files that the
// chooser offers, one name a string.
#pragma once

constexpr int MAX_FILE_NAMES = 79;   // the chooser offers the first 79
constexpr int FILE_NAME_CHARS = 20;  // the longest name a chooser line shows
