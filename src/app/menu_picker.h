// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lesson/curriculum.h"

// Index of the confirmed item, or -1 for Esc.
int menu_pick(MenuItems items, int top_row, int left_column, int prompt_row, int prompt_column,
              int initial);
// Index of the first item whose first character is ch, or -1.
int find_item(MenuItems items, int ch);
