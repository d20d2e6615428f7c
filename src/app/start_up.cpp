// Placeholder: replaced by the start-up sequence and dialog.
#include "app/start_up.h"

#include <cstdlib>

char title_text[] = "QUAD-CRUSHER!";
char answer_buffer[4] = "   ";
char filefile_path[80];
char disk_test_path[80];
void start_program() {
    std::abort();
}
void start_up_dialog() {
    std::abort();
}
int line_input(int, int, int, char*) {
    std::abort();
}
int wait_key_with_cursor(int, int) {
    std::abort();
}
void say_farewell(int) {
    std::abort();
}
