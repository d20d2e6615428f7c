// Placeholder: replaced by the teacher's file chooser.
#include "app/file_chooser.h"

#include <cstdlib>

int choose_custom_file(char*) {
    std::abort();
}
