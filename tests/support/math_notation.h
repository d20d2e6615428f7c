// SPDX-License-Identifier: GPL-3.0-or-later
// Answer lines for tests written as in a teacher's source: what stands in
// [brackets] is typed, the rest printed; ^{..} is an exponent, {a|b} a fraction.
#pragma once

#include <string>

namespace test_support {

std::string math_line(const std::string& notation);

}  // namespace test_support
