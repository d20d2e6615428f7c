// Placeholder: replaced by the keyboard primitives.
#include "device/keys.h"

#include <cstdlib>

int key_waiting() {
    std::abort();
}
int read_key() {
    std::abort();
}
