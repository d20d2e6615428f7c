// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/farewell.h"

#include "device/screen.h"
#include "platform/pc.h"
#include "text/print.h"

void say_farewell(int column) {
    fill_pattern(0, 191, 0, 39, 0x00);
    print_at(95, column, "Thanks for using QUAD-CRUSHER!");
    // Long enough to read the thanks before the screen goes dark.
    pc::spin(pc::Loop::farewell, 30000);
    clear_screen();
    pc::exit_program(0);
}
