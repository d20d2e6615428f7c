// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of hints and worked examples that say something is true, read and
// checked against the problem: every equation, the values named in words ("they
// are 4 and 3", "2 minus signs") and the numbers an instruction names ("subtract
// 7 from", "5 times the first"). A line that names a number in a form the check
// does not know is a fault too, so no statement goes unread.
#pragma once

#include <string>

namespace course {

struct Facts {
    int topic = 0;           // 1..21
    std::string lines[2];    // the problem, without fixed marks
    std::string answers[2];  // its right answer lines, as text: "x = 5", "(x + 4)(x + 3)"
};

// What is wrong with one pair of lines (a hint pair, or the result lines of a
// step of a worked example), or empty when everything they state holds.
std::string statement_fault(const Facts& facts, const std::string& first,
                            const std::string& second);

}  // namespace course
