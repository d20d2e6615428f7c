// Placeholder: replaced by the menu loop.
#include "app/menu_loop.h"

#include <cstdlib>

int subject_choice = 0;
int topic_choice = 0;
int activity_choice = 0;
void check_data_disk() {
    std::abort();
}
void menu_loop() {
    std::abort();
}
