// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/random.h"

namespace {
std::uint32_t random_state = START_SEED;
}

void seed_random(std::uint32_t seed) {
    random_state = seed;
}

int draw_random() {
    // Unsigned arithmetic wraps modulo 2^32; from START_SEED the first state is 6169232, which
    // draws 94.
    random_state = random_state * 214013u + 2531011u;
    return static_cast<int>((random_state >> 16) & 0x7FFF);
}
