// SPDX-License-Identifier: GPL-3.0-or-later
// When two problems are the same exercise: equal up to the order of terms,
// factors, the sides of an equation and the equations of a system, and up to
// the signs of an equation's terms all turned.
#pragma once

#include <string>

namespace course {

// The same text for two problems (their two lines, as stored) exactly when one
// is the other with terms, factors, sides or equations written in another order,
// or an equation with every term's sign turned.
std::string problem_identity(const std::string& first, const std::string& second);

}  // namespace course
