#pragma once

extern int subject_choice;
extern int topic_choice;
extern int activity_choice;

void check_data_disk();
[[noreturn]] void menu_loop();
