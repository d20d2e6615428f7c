// Placeholder: replaced by the reward animations.
#include "rewards/animations.h"

#include <cstdlib>

void firework_animation(int) {
    std::abort();
}
void finale_animation(const char*) {
    std::abort();
}
