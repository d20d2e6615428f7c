// SPDX-License-Identifier: GPL-3.0-or-later
// The written form of an answer: the course's conventions for a polynomial and
// for a factored answer, checked on the text as the student would type it.
#pragma once

#include <string>
#include <vector>

#include "course-gen/poly.h"

namespace course {

// A polynomial written as the course writes it, or what is wrong with it.
std::string form_fault(const std::string& bytes);

// A factored answer: a monomial in front (perhaps none), then brackets.
struct Factored {
    Poly front = constant(1);
    std::vector<Poly> brackets;
    std::string fault;
};
Factored factored(const std::string& bytes);  // the answer's parts, or its fault

// Nothing is left to take out: the coefficients share no factor and no letter is
// in every term.
bool primitive(const Poly& p);

// The factors multiply back to the problem, none factors further (the course's
// factoring topics all ask for the answer fully factored) and they stand in the
// course's order.
std::string factoring_fault(const Factored& f, const Poly& problem);

}  // namespace course
