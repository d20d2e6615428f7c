// SPDX-License-Identifier: GPL-3.0-or-later
// The course written as the readable record-file source that quad-disk builds.
#pragma once

#include <string>

#include "course-gen/course.h"
#include "course-gen/math_line.h"

namespace course {

// One line of math text in the source notation: ^{..} exponents, {..}/{..}
// fractions, and in answer lines [..] around what the student types.
std::string math_source(const MathLine& line);

// The name of a topic's source file in course/, and its text: the Solve It file,
// the Build Your Skill file and the two study files.
std::string source_file_name(const TopicFiles& files);
std::string topic_source(const TopicFiles& files);

}  // namespace course
