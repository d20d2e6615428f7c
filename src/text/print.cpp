// Placeholder: replaced by plain text printing.
#include "text/print.h"

#include <cstdlib>

int text_row = 0;
int text_col = 0;
void set_text_cursor(int, int) {
    std::abort();
}
void print_text(const char*) {
    std::abort();
}
void print_at(int, int, const char*) {
    std::abort();
}
