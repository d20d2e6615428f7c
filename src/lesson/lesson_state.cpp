// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/lesson_state.h"

namespace {

// The values follow LessonState's field order; the empty braces clear all 255 missed flags.
const LessonState LESSON_AT_LOAD = {
    "          ", "        ", 0, "", SOLVE_IT, 0, 0, 0, 0, {}, 0,
};

}  // namespace

LessonState lesson = LESSON_AT_LOAD;

void reset_lesson_state() {
    lesson = LESSON_AT_LOAD;
}
