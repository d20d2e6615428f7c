// SPDX-License-Identifier: GPL-3.0-or-later
// The screen that asks the student to check the data disk. Enter tries again;
// Esc leads back, so that a wrong location or a disk that lacks a file is no
// dead end.
#include "data/disk_error.h"

#include "device/keys.h"
#include "device/screen.h"
#include "platform/pc.h"
#include "text/print.h"

int show_data_disk_error(const char* unreadable_path) {
    pc::report_unreadable(unreadable_path);
    clear_screen();
    print_at(0, 6, "PLEASE CHECK YOUR DATA DISK,");
    print_at(10, 6, "THEN PRESS THE <ENTER> KEY");
    print_at(20, 6, "OR <ESC> TO GO BACK");
    return read_enter_or_esc() ? 1 : 0;
}
