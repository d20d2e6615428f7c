// Placeholder: replaced by the curriculum tables.
#include "lesson/curriculum.h"

const char* const subject_menu[] = {nullptr};
const char* const activity_menu[] = {nullptr};
const char* const custom_menu[] = {nullptr};
const char* const topic_menus[SUBJECT_ROWS][TOPIC_SLOTS] = {};
const std::int16_t first_topic[SUBJECT_ROWS + 1] = {0, 1, 5, 12, 17, 20, 22};
char custom_file_name[CUSTOM_NAME_SIZE] = "                                       ";
const char* const file_names[GLOBAL_TOPICS] = {custom_file_name};
const char* const instruction_lines[SUBJECT_ROWS][INSTRUCTION_SLOTS] = {};
const char BUILD_PREFIX[] = "L";
std::int16_t next_problem[2][GLOBAL_TOPICS];
