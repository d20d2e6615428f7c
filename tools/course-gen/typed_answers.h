// SPDX-License-Identifier: GPL-3.0-or-later
// The answers as a student types them, judged by the program's own judge.
#pragma once

#include <string>

#include "course-gen/topic.h"

namespace course {

// Each answer line's blanks filled with its own characters, and, where the two
// lines print the same text (the two solutions of an equation, which the judge
// takes in either order), each filled with the other's: the judge must take
// both. Empty when it does, else what is wrong.
std::string typing_fault(const Problem& p);

}  // namespace course
