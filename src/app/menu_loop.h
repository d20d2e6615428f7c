// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

extern int subject_choice;
extern int topic_choice;
extern int activity_choice;

// Waits until FILEFILE or FAC.GCF opens under the data path: true then, false
// when the student leaves the data-disk screen with Esc instead.
bool check_data_disk();
[[noreturn]] void menu_loop();
