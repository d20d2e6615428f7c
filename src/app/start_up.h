// SPDX-License-Identifier: GPL-3.0-or-later
// The program's first minute: the title and the start-up questions that say who
// is working and where the data disk is.
#pragma once

extern char title_text[];
extern char answer_buffer[4];
extern char filefile_path[80];
extern char disk_test_path[80];

// Every static of the lesson as the program loads it: tests run the program again
// and again in one process.
void reset_program_state();
void start_program();    // the start sequence and dialog; goes on into the menu loop
void start_up_dialog();  // name, date, sound and data disk asked in turn
