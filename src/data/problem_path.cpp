// Placeholder: replaced by the problem path.
#include "data/problem_path.h"

#include <cstdlib>

char problem_path[PATH_SIZE];
void build_problem_path() {
    std::abort();
}
