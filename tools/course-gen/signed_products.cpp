// SPDX-License-Identifier: GPL-3.0-or-later
// Multiplying and dividing positive and negative numbers.
#include <cstdlib>
#include <string>
#include <vector>

#include "course-gen/signed_problems.h"

namespace course {

namespace {

// Makes multiplication and division problems whose size and sign are worked out separately, in the
// order a student is taught. Each problem function draws numbers by tier, then derives the problem
// line, the answers, the hints and the worked steps from that one draw, so they agree with each
// other. Multiplication starts from the factors; division starts from the quotient and the
// divisor.
std::string product_text(const std::vector<long long>& factors) {
    std::string s;
    for (long long f : factors)
        s += "(" + num(f) + ")";
    return s;
}

}  // namespace

Problem mul_signed_problem(Rng& rng, int tier) {
    Problem p;
    std::vector<long long> f;
    switch (tier) {
        case 0: {
            const int s = rng.sign();
            // One sign is shared and turned for the second factor, so the two always differ and
            // the product is negative. A braced list is worked out from left to right, so the
            // draws in it keep a fixed order, which a seed needs to give the same course.
            f = {s * rng.range(2, 9), -s * rng.range(2, 9)};
            break;
        }
        case 1:
            f = {-rng.range(2, 9), -rng.range(2, 9)};
            break;
        case 2:
            f = {rng.signed_range(11, 25), rng.signed_range(2, 9)};
            break;
        case 3:
            f = {rng.signed_range(2, 6), rng.signed_range(2, 6), rng.signed_range(2, 6)};
            break;
        default:
            f = {rng.signed_range(1, 5), rng.signed_range(2, 5), rng.signed_range(1, 5),
                 rng.signed_range(2, 5)};
    }
    long long prod = 1, size = 1;
    int minus = 0;
    std::string sizes;
    for (long long x : f) {
        prod *= x;
        size *= std::llabs(x);
        // The comparison adds 1 for a negative factor and 0 otherwise. For (2)(-3)(-4) the loop
        // ends with size 24, minus 2 and prod 24: an even count, so positive.
        minus += x < 0;
        sizes += (sizes.empty() ? "" : " * ") + num(std::llabs(x));
    }
    p.lines[0] = line_of(product_text(f));
    p.answers[0] = number_answer(prod);
    p.answers[1] = answer_line();
    const MathLine count =
        line_of(std::to_string(minus) + (minus == 1 ? " minus sign" : " minus signs"));
    const MathLine makes = line_of(minus % 2 ? "odd so negative" : "even so positive");
    hint(p, "multiply the sizes", sizes + " = " + num(size));
    hint(p, count, makes);
    hint(p, p.lines[0], line_of("= " + num(prod)));
    p.steps = {{line_of(sizes + " = " + num(size))},
               {count, makes},
               {line_of(product_text(f) + " = " + num(prod))}};
    return p;
}

Problem div_signed_problem(Rng& rng, int tier) {
    Problem p;
    long long q = 0, d = 0;
    switch (tier) {
        case 0:
            q = -rng.range(2, 9);
            d = rng.range(2, 9);
            break;
        case 1:
            q = -rng.range(2, 9);
            d = -rng.range(2, 9);
            break;
        case 2:
            q = rng.range(2, 9);
            d = -rng.range(2, 9);
            break;
        case 3:
            q = rng.signed_range(10, 25);
            d = rng.signed_range(2, 6);
            break;
        default:
            q = rng.signed_range(2, 9);
            d = rng.signed_range(11, 19);
    }
    // Building the top number from the answer makes the division come out whole: q = -6 and d = 4
    // give -24 over 4.
    const long long n = q * d;
    p.lines[0] = plain_line();
    put_frac(p.lines[0], num(n), num(d));
    p.answers[0] = number_answer(q);
    p.answers[1] = answer_line();
    // No tier draws a 0 for q or d, so n is never 0 and both signs are real ones.
    const bool same = (n < 0) == (d < 0);
    hint(p, num(std::llabs(n)) + " divided by " + num(std::llabs(d)), "is " + num(std::llabs(q)));
    hint(p, same ? "same signs" : "different signs",
         same ? "so it is positive" : "so it is negative");
    // A copy takes the result, so that p.lines[0] keeps the bare fraction for the problem and the
    // hint below.
    MathLine worked = p.lines[0];
    put(worked, " = " + num(q));
    hint(p, p.lines[0], line_of("= " + num(q)));
    p.steps = {{line_of(num(std::llabs(n)) + " divided by " + num(std::llabs(d))),
                line_of("is " + num(std::llabs(q)))},
               {line_of(same ? "Same signs" : "Different signs"),
                line_of(same ? "so positive" : "so negative")},
               {worked}};
    return p;
}

}  // namespace course
