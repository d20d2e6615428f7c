// Placeholder: replaced by the answer editor.
#include "practice/answer_editor.h"

#include <cstdlib>

int edit_answer_line(int, int, char*) {
    std::abort();
}
int next_slot(const char*, int) {
    std::abort();
}
int previous_slot(const char*, int) {
    std::abort();
}
