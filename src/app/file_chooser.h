// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How many of FILEFILE's names the chooser could offer at its last call (0 when
// the file held none it could show), so that the menu loop can tell an empty
// list from an Esc.
extern int custom_file_names;

// The teacher's files named in FILEFILE, in pages of eight. 1 when one was chosen.
int choose_custom_file(char* destination);
// Says, below the subjects that stand in for the teacher's files, why the last
// call of the chooser offered none: FILEFILE could not be read, or named no file
// it could show.
void draw_file_list_note();
