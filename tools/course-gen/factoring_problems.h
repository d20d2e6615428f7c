// SPDX-License-Identifier: GPL-3.0-or-later
// The problems of the factoring topics, and the factored form they share.
#pragma once

#include <vector>

#include "course-gen/poly.h"
#include "course-gen/topic.h"

namespace course {

// Factors in the order the course writes them: the larger last term (the number,
// or the y term) first; when those are equal, the larger x coefficient first.
bool written_before(const Poly& a, const Poly& b);
// The factored form as an answer line (typed: true) or a plain line: the monomial
// factor, then the brackets.
MathLine factored(const Poly& front, std::vector<Poly> factors, bool typed);

// One problem of each factoring topic, of the given difficulty tier.
Problem gcf_problem(Rng& rng, int tier);
Problem factor_out_problem(Rng& rng, int tier);
Problem squares_problem(Rng& rng, int tier);
Problem trinomial_problem(Rng& rng, int tier);
Problem complete_problem(Rng& rng, int tier);

}  // namespace course
