// SPDX-License-Identifier: GPL-3.0-or-later
// The problems of the monomial and polynomial topics, and the lines their
// adding and multiplying share.
#pragma once

#include <vector>

#include "course-gen/poly.h"
#include "course-gen/topic.h"

namespace course {

// A polynomial's terms one by one, as single-term polynomials.
std::vector<Poly> terms_of(const Poly& p);
// The letters of a term without its number: x^2 for 3x^2.
Poly letters_of(const Poly& term);
// "3x^2 + (-5x^2) = -2x^2" for every power found in both p and q, in order.
std::vector<MathLine> like_term_sums(const Poly& p, const Poly& q);
// Hint pairs from lines, two a pair, the last one padded with an empty line.
void hint_lines(Problem& p, const std::vector<MathLine>& lines);

// One problem of each monomial and polynomial topic, of the given difficulty tier.
Problem mono_add(Rng& rng, int tier);
Problem mono_sub(Rng& rng, int tier);
Problem poly_add(Rng& rng, int tier);
Problem poly_sub(Rng& rng, int tier);
Problem mono_mul(Rng& rng, int tier);
Problem polymon_mul(Rng& rng, int tier);
Problem poly_mul(Rng& rng, int tier);

}  // namespace course
