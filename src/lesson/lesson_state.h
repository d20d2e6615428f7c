// SPDX-License-Identifier: GPL-3.0-or-later
// The one record of the lesson: who is working, where the data lies, and how
// the current run stands.
#pragma once

#include <cstdint>

// One flag for every problem a file can hold (a record file's 255 records), so
// that a problem past the twentieth is counted, listed and retaken too.
constexpr int MISSED_FLAGS = 255;

struct LessonState {
    char student_name[11];  // ten characters and a NUL, ten blanks at load
    char lesson_date[9];    // eight characters and a NUL, eight blanks at load
    int sound_on;
    char data_path[80];  // prefix of every data-file path: \ or A:\ and the like
    int practice_mode;   // 1 Build Your Skill, 0 Solve It (and every teacher's file)
    int topic_index;     // 0..21; 0 is the teacher's file
    std::int16_t problem_number;
    std::int16_t first_problem;
    std::int16_t correct_count;
    std::uint8_t missed[MISSED_FLAGS];  // flag i belongs to problem i + 1
    int retake_missed;
};

extern LessonState lesson;

// The record as the program loads it; tests that run the program again start from it.
void reset_lesson_state();

constexpr int BUILD_YOUR_SKILL = 1;
constexpr int SOLVE_IT = 0;
