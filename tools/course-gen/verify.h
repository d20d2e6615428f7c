// SPDX-License-Identifier: GPL-3.0-or-later
// A second, independent check of the course: it reads the lines as a student sees
// them, works the mathematics out again with whole numbers, and compares. It shares
// nothing with the generator but the polynomial arithmetic.
#pragma once

#include <string>
#include <vector>

#include "course-gen/course.h"

namespace course {

// Every fault found in one topic's files: wrong answers, answers not in the
// course's written form, hint lines and example steps that state what is not
// true, and examples that do not end on their answer in inverse video.
std::vector<std::string> verify_topic(const TopicFiles& files);

}  // namespace course
