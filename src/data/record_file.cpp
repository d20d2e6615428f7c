// Placeholder: replaced by the record reader.
#include "data/record_file.h"

#include <cstdlib>

char text_pool[TEXT_POOL_SIZE];
char* text_pool_top = text_pool;
int keep_case = 0;
int count_records(const char*) {
    std::abort();
}
int read_record(char**, int, const char*, int) {
    std::abort();
}
void reset_text_pool() {
    text_pool_top = text_pool;
}
