// SPDX-License-Identifier: GPL-3.0-or-later
// A topic's four record files taken back into the generator's form, so that the
// course check runs on a disk as it was written.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "course-gen/course.h"

namespace course {

// The strings of each record of the file name.
using Records = std::vector<std::vector<std::string>>;

// Topic number's files: its Solve It and Build Your Skill problems and its study
// files, from records (which reads one file's records by its name).
TopicFiles topic_of(int number, const std::function<Records(const std::string&)>& records);

}  // namespace course
