#pragma once

// How many of FILEFILE's names the chooser could offer at its last call (0 when
// the file held none it could show), so that the menu loop can tell an empty
// list from an Esc.
extern int custom_file_names;

// The teacher's files named in FILEFILE, in pages of eight. 1 when one was chosen.
int choose_custom_file(char* destination);
