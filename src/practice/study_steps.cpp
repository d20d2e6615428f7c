// Placeholder: replaced by the worked-example viewer.
#include "practice/study_steps.h"

#include <cstdlib>

void study_steps(const char*, int, int) {
    std::abort();
}
