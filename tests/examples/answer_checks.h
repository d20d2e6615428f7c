// SPDX-License-Identifier: GPL-3.0-or-later
// Whether an answer of the example disk is right and written the one way the
// course writes answers, checked as its problem's instruction line asks.
#pragma once

#include <string>

namespace example_math {

// What is wrong with the answer to the problem, or nothing.
std::string fault_of(const std::string& instruction, const std::string& problem,
                     const std::string& answer);

}  // namespace example_math
