#include "lesson/lesson_state.h"

LessonState lesson = {
    "          ", "        ", 0, "", SOLVE_IT, 0, 0, 0, 0, {}, 0,
};
