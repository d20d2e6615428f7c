// Placeholder: replaced by the score screen.
#include "practice/score_report.h"

#include <cstdlib>

int show_score(int, int) {
    std::abort();
}
