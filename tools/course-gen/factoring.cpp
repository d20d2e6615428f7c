// SPDX-License-Identifier: GPL-3.0-or-later
// Factoring: the topics, their steps texts, and the factored form their answers
// share.
#include <algorithm>

#include "course-gen/factoring_problems.h"

namespace course {

// Puts a factored expression into the one order the answers use, and adds the five factoring
// topics to the list. factored sorts its brackets with written_before, which puts the larger last
// term first, as in (x + 4)(x + 3), and on a tie the larger leading number, as in (3x + 1)(x + 1).
// Both polynomials need at least one term. Each topic joins a number of tiers, the function that
// draws a problem, a steps text and the tiers of its two worked examples. An example must have as
// many steps as the text has "&" groups, or make_course draws again.
bool written_before(const Poly& a, const Poly& b) {
    const long long la = a.terms.rbegin()->second, lb = b.terms.rbegin()->second;
    return la != lb ? la > lb : lead(a) > lead(b);
}

MathLine factored(const Poly& front, std::vector<Poly> factors, bool typed) {
    // factors is a copy, so sorting leaves the caller's list alone; brackets that tie keep the
    // order they came in.
    std::stable_sort(factors.begin(), factors.end(), written_before);
    MathLine line = typed ? answer_line() : plain_line();
    // A front of 1 is left out: (x + 4)(x + 3), not 1(x + 4)(x + 3).
    if (!(front == constant(1))) {
        put_poly(line, front, typed);
    }
    for (const Poly& f : factors) {
        put_bracket(line, f, typed);
    }
    return line;
}

void add_factoring_topics(std::vector<Topic>& topics) {
    // Both examples come from tier 2, where the GCF has x to the power 2 or 3; the topic's set of
    // identities keeps them different. The steps of gcf_problem state the lowest power of x alone,
    // which suits a tier without y.
    topics.push_back({5,
                      gcf_problem,
                      {
                          "&The greatest common factor (GCF)",
                          "divides every term. First find the",
                          "largest number that divides all",
                          "the numbers in front.",
                          "&Then the letters: a letter that is",
                          "in every term goes into the GCF,",
                          "with the lowest power it has in",
                          "the terms.",
                          "&Write the GCF: the number first,",
                          "then the letters, x before y (the",
                          "other order is right too). The GCF",
                          "here is always positive.",
                      },
                      {2, 2}});
    // The GCF has x to the first power in the first example and to the second or third in the
    // other, so both show powers being subtracted. The text's 6x^2(2x + 3) comes from 12x^3 +
    // 18x^2: 12 / 6 = 2 and 3 - 2 = 1.
    topics.push_back({5,
                      factor_out_problem,
                      {
                          "&Find the greatest common factor",
                          "(GCF) of all the terms: the largest",
                          "number and the lowest powers.",
                          "&Divide every term by the GCF:",
                          "divide the numbers and subtract",
                          "the powers.",
                          "&Write the GCF in front and what",
                          "is left in brackets, highest power",
                          "first: 6x^2(2x + 3), ^2 being the",
                          "raised 2. Other orders are right",
                          "too.",
                      },
                      {1, 2}});
    // Four tiers and two "&" groups, where the other topics here have five and three: an example
    // needs exactly two steps, which makes six lines with the two problem lines.
    topics.push_back({4,
                      squares_problem,
                      {
                          "&A difference of squares is one",
                          "square minus another. Find what",
                          "times itself gives each term:",
                          "9x^2 = 3x * 3x (^2 is the raised 2,",
                          "* means times), 25 = 5 * 5.",
                          "&Then a^2 - b^2 = (a + b)(a - b).",
                          "Write the factor with + first:",
                          "9x^2 - 25 = (3x + 5)(3x - 5). The",
                          "other order is right too.",
                      },
                      {1, 2}});
    topics.push_back({5,
                      trinomial_problem,
                      {
                          "&Split the first term and the last",
                          "number: x^2 = x * x (* means times,",
                          "^2 is the raised 2), and 12 = 4 * 3.",
                          "For 3x^2 the brackets start with 3x",
                          "and x. If all terms share a number,",
                          "take it out first: it goes in front.",
                          "&The numbers must give the middle",
                          "term. With x^2 they add up to it:",
                          "for x^2 + 7x + 12, 4 + 3 = 7. With",
                          "3x^2 multiply across: (3x + 1)",
                          "(x - 5) gives (3x)(-5) + (1)(x),",
                          "that is -14x. Mind the signs.",
                          "&Write the two factors, the one",
                          "with the larger number first:",
                          "(x + 4)(x + 3), (x + 5)(x - 2). The",
                          "other order is right too. Check:",
                          "multiply the factors back.",
                      },
                      {1, 4}});
    // The sample 2x(x + 3)(x - 1) is in the order factored gives: the front first, then 3 before
    // -1.
    topics.push_back({5,
                      complete_problem,
                      {
                          "&To factor completely, first take",
                          "out the greatest common factor",
                          "(GCF) of all the terms.",
                          "&Write the GCF in front of a",
                          "bracket that holds what is left.",
                          "&Then factor the bracket: a",
                          "difference of squares or a",
                          "trinomial. Write the GCF first,",
                          "then the factor with the larger",
                          "number: 2x(x + 3)(x - 1). Other",
                          "orders are right too.",
                      },
                      {1, 3}});
}

}  // namespace course
