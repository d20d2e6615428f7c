// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in curriculum: menus, topics, their files and instruction lines, and
// the problem at which each topic's next run begins.
#pragma once

#include <cstdint>

// A menu: item texts in display order, each beginning with its digit, a point and
// a blank, ended by a null pointer.
using MenuItems = const char* const*;

constexpr int GLOBAL_TOPICS = 22;
constexpr int SUBJECT_ROWS = 6;
constexpr int TOPIC_SLOTS = 9;
constexpr int INSTRUCTION_SLOTS = 7;
constexpr int CUSTOM_NAME_SIZE = 40;

extern const char* const subject_menu[];
extern const char* const activity_menu[];
extern const char* const custom_menu[];
extern const char* const topic_menus[SUBJECT_ROWS][TOPIC_SLOTS];
extern const std::int16_t first_topic[SUBJECT_ROWS + 1];
extern const char* const file_names[GLOBAL_TOPICS];  // entry 0 is custom_file_name
extern const char* const instruction_lines[SUBJECT_ROWS][INSTRUCTION_SLOTS];
extern const char BUILD_PREFIX[];

extern char custom_file_name[CUSTOM_NAME_SIZE];
extern std::int16_t next_problem[2][GLOBAL_TOPICS];  // [practice_mode][topic_index]

// The teacher's file name and every topic's next problem as the program loads them,
// for tests that run the program again.
void reset_curriculum_state();
