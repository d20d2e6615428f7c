// The screen that asks the student to check the data disk. Only Enter leaves it.
#include "data/disk_error.h"

#include "device/keys.h"
#include "device/screen.h"
#include "text/print.h"

void show_data_disk_error() {
    clear_screen();
    print_at(0, 6, "PLEASE CHECK YOUR DATA DISK,");
    print_at(10, 6, "THEN PRESS THE <ENTER> KEY");
    while (read_key() != KEY_ENTER) {
    }
}
