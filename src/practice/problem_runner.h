#pragma once

constexpr int PROBLEM_SLOTS = 27;  // 26 strings and the null terminator

extern char* current_problem[PROBLEM_SLOTS];
extern int praise_count;

int load_next_problem(char** list);
int run_problem(char** list, int subject, int topic, int loaded);
