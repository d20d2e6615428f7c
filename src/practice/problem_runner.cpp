// Placeholder: replaced by the problem runner.
#include "practice/problem_runner.h"

#include <cstdlib>

char* current_problem[PROBLEM_SLOTS];
int praise_count = 0;
int load_next_problem(char**) {
    std::abort();
}
int run_problem(char**, int, int, int) {
    std::abort();
}
