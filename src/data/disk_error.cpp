// Placeholder: replaced by the data-disk error screen.
#include "data/disk_error.h"

#include <cstdlib>

void show_data_disk_error() {
    std::abort();
}
