#pragma once

// The teacher's files named in FILEFILE, in pages of eight. 1 when one was chosen.
int choose_custom_file(char* destination);
