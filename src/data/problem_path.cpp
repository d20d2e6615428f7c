// SPDX-License-Identifier: GPL-3.0-or-later
// The path of the current problem file. A path that would not fit the buffer,
// or a teacher's file name that could lead off the data disk's folder, leaves
// an empty path, which names no file: the callers then see a file that cannot
// be opened, as they would for a missing one.
#include "data/problem_path.h"

#include <cstring>

#include "lesson/curriculum.h"
#include "lesson/lesson_state.h"

char problem_path[PATH_SIZE];

namespace {

// A name from the disk itself stays inside the disk's folder: no separator, no
// drive and no way up. A name without its NUL within size bytes is refused too.
bool stays_on_disk(const char* name, int size) {
    for (int i = 0; i < size; ++i) {
        char c = name[i];
        if (c == 0) {
            return true;
        }
        if (c == '/' || c == '\\' || c == ':' || (c == '.' && i + 1 < size && name[i + 1] == '.')) {
            return false;
        }
    }
    return false;
}

// Appends text to problem_path at length; false when it does not fit.
bool append(int& length, const char* text, int text_size) {
    int n = static_cast<int>(strnlen(text, text_size));
    if (n == text_size || length + n >= PATH_SIZE) {
        return false;
    }
    std::memcpy(problem_path + length, text, n);
    length += n;
    problem_path[length] = 0;
    return true;
}

}  // namespace

void build_problem_path() {
    problem_path[0] = 0;
    int topic = lesson.topic_index;
    const char* name = topic >= 0 && topic < GLOBAL_TOPICS ? file_names[topic] : nullptr;
    int name_size = topic == 0 ? CUSTOM_NAME_SIZE : PATH_SIZE;
    if (name == nullptr || (topic == 0 && !stays_on_disk(name, name_size))) {
        return;
    }
    int length = 0;
    bool fits =
        append(length, lesson.data_path, sizeof lesson.data_path) &&
        (lesson.practice_mode != BUILD_YOUR_SKILL || append(length, BUILD_PREFIX, PATH_SIZE)) &&
        append(length, name, name_size);
    if (!fits) {
        problem_path[0] = 0;
    }
}
