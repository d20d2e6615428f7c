// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "PLEASE CHECK YOUR DATA DISK," and a wait: Enter to try again (1), or Esc to
// give up (0), since here nothing can be inserted that the student has not got.
// Standard error names the file that could not be read and where it was sought.
int show_data_disk_error(const char* unreadable_path);
