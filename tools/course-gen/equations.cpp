// SPDX-License-Identifier: GPL-3.0-or-later
// Equations: x + a = b, ax + b = c, and quadratics solved by factoring.
#include <algorithm>
#include <string>

#include "course-gen/poly.h"
#include "course-gen/topic.h"

namespace course {

namespace {

// "subtract 7 from" / "add 7 to" both sides, for a number to move away from x.
std::string undo(long long b) {
    // 0 would come out as "add 0 to", so callers draw their number nonzero. The text reads on into
    // "both sides", the next hint line.
    return b > 0 ? "subtract " + num(b) + " from" : "add " + num(-b) + " to";
}

MathLine equation(const Poly& left, const Poly& right) {
    return join({left, " = ", right});
}

Problem first_degree(Rng& rng, int tier) {
    long long x = 0, a = 0;
    // x and a are drawn and b is worked out from them, so the solution is always whole. a is never
    // 0, which would leave nothing to undo; the default serves tiers 3 and 4.
    switch (tier) {
        case 0:
            x = rng.range(1, 12);
            a = rng.range(1, 12);
            break;
        case 1:
            x = rng.nonzero(-9, 12);
            a = -rng.range(1, 12);
            break;
        case 2:
            x = -rng.range(1, 12);
            a = rng.nonzero(-12, 12);
            break;
        default:
            x = rng.nonzero(-15, 15);
            a = rng.nonzero(-15, 15);
    }
    const Poly left = linear(1, a);
    // With x = 5 and a = 7, b is 12 and the problem reads x + 7 = 12.
    const long long b = x + a;
    Problem p;
    // The later tiers put the number first, or the x on the right.
    if (tier == 3) {
        p.lines[0] = join({num(a), " + x = ", num(b)});
    } else if (tier == 4) {
        p.lines[0] = equation(constant(b), left);
    } else {
        p.lines[0] = equation(left, constant(b));
    }
    p.answers[0] = solution_line("x", x);
    p.answers[1] = answer_line();
    const std::string minus_a = a > 0 ? " - " + num(a) : " + " + num(-a);
    hint(p, undo(a), "both sides");
    hint(p, line_of("x = " + num(b) + minus_a), plain_line());
    hint(p, p.lines[0], line_of("x = " + num(x)));
    // The check puts x into the problem as it is written.
    std::string check = p.lines[0].bytes;
    // Only the x is replaced, and a negative value goes in brackets so that two signs never meet:
    // x = -3 in 7 + x = 4 checks as 7 + (-3) = 4.
    check.replace(check.find('x'), 1, x < 0 ? "(" + num(x) + ")" : num(x));
    // Three steps, one for each "&" group of the topic's steps text; make_course turns down an
    // example whose counts differ. The first step starts from left even when the problem is
    // written another way.
    p.steps = {{join({left, minus_a, " = ", num(b), minus_a})},
               {line_of(num(b) + minus_a + " = " + num(x)), line_of("Check " + check)},
               {line_of("x = " + num(x))}};
    return p;
}

Problem with_constant(Rng& rng, int tier) {
    long long a = 0, b = 0, x = 0;
    switch (tier) {
        case 0:
            a = rng.range(2, 9);
            b = rng.range(1, 12);
            x = rng.range(1, 9);
            break;
        case 1:
            a = rng.range(2, 9);
            b = -rng.range(1, 12);
            x = rng.range(1, 9);
            break;
        case 2:
            a = -rng.range(2, 9);
            b = rng.nonzero(-12, 12);
            x = rng.range(1, 9);
            break;
        default:
            a = rng.signed_range(2, 9);
            b = rng.nonzero(-15, 15);
            x = -rng.range(1, 9);
    }
    const Poly left = linear(a, b);
    // Worked back from the solution: a = 3, b = 4 and x = 5 give c = 19. Then c - b is 15, which
    // is a * x, so dividing by a comes out whole.
    const long long c = a * x + b;
    Problem p;
    p.lines[0] = tier == 4 ? equation(constant(c), left) : equation(left, constant(c));
    p.answers[0] = solution_line("x", x);
    p.answers[1] = answer_line();
    const Poly ax = monomial(a, 1);
    hint(p, undo(b), "both sides");
    hint(p, equation(ax, constant(c - b)), line_of("divide both by " + num(a)));
    hint(p, p.lines[0], line_of("x = " + num(x)));
    const std::string minus_b = b > 0 ? " - " + num(b) : " + " + num(-b);
    // The division is drawn as a fraction, 15 over 3 = 5, and the solution comes after the last "=
    // ", where example_lines puts the inverse video.
    MathLine divided = line_of("x = ");
    put_frac(divided, num(c - b), num(a));
    put(divided, " = " + num(x));
    p.steps = {{join({left, minus_b, " = ", num(c), minus_b})},
               {equation(ax, constant(c - b))},
               {divided}};
    return p;
}

// x^2 + bx + c = 0 (times k in the last tier) from two different whole roots.
Problem by_factoring(Rng& rng, int tier) {
    for (Redraws redraws("by_factoring");; redraws.next()) {
        long long r1 = 0, r2 = 0, k = 1;
        switch (tier) {
            case 0:
                r1 = -rng.range(1, 9);
                r2 = -rng.range(1, 9);
                break;
            case 1:
                // Never the size of r1: x^2 - 9 = 0 is the next tier's.
                r1 = -rng.range(1, 9);
                r2 = rng.range(1, 8);
                // Steps over the size of r1 without a redraw: for r1 = -3, 1 and 2 stay and 3 to 8
                // become 4 to 9.
                r2 += r2 >= -r1;
                break;
            case 2:
                // One digit, as 0 has: the two solutions fit each other's blanks.
                r1 = 0;
                r2 = rng.nonzero(-9, 9);
                break;
            case 3:
                r1 = rng.range(1, 12);
                r2 = -r1;
                break;
            default:
                // Only here is there a number to take out in front. The two roots may fall on the
                // same value, as in the first tier, which the test below catches.
                k = rng.range(2, 4);
                r1 = rng.nonzero(-6, 6);
                r2 = rng.nonzero(-6, 6);
        }
        if (r1 == r2) {
            continue;  // one root twice: the two answer lines would say the same
        }
        // With the smaller root first, the answers run upwards and f1 gets the larger number:
        // roots -3 and 5 give x + 3 and x - 5.
        if (r1 > r2)
            std::swap(r1, r2);
        const Poly f1 = linear(1, -r1), f2 = linear(1, -r2);
        const Poly p = constant(k) * f1 * f2;
        Problem pr;
        pr.lines[0] = equation(p, constant(0));
        pr.answers[0] = solution_line("x", r1);
        pr.answers[1] = solution_line("x", r2);
        pr.either_order = true;
        // Factors in the course's order: the larger number first.
        MathLine factored = plain_line();
        if (k > 1)
            put(factored, num(k));
        // A root of 0 makes its factor a bare x, written in front without brackets: roots -4 and 0
        // give x(x + 4) = 0. Only tier 2 has such a root.
        if (r1 == 0 || r2 == 0) {
            put(factored, "x");
            put_bracket(factored, r1 == 0 ? f2 : f1);
        } else {
            put_bracket(factored, f1);  // -r1 is the larger number
            put_bracket(factored, f2);
        }
        put(factored, " = 0");
        const MathLine zero1 = join({f1, " = 0"}), zero2 = join({f2, " = 0"});
        hint(pr, line_of("factor the left side"), factored);
        hint(pr, join({"either ", f1, " = 0"}), join({"or ", f2, " = 0"}));
        hint(pr, line_of("x = " + num(r1)), line_of("x = " + num(r2)));
        // Both solutions share one line, joined by " or ", the form show_solution looks for, so
        // each value can be marked.
        pr.steps = {{factored}, {zero1, zero2}, {line_of("x = " + num(r1) + " or x = " + num(r2))}};
        return pr;
    }
}

}  // namespace

void add_equation_topics(std::vector<Topic>& topics) {
    // Five tiers, drawn by first_degree; the pair at the end gives the tiers of the two worked
    // examples, here one with a number added to x, then one with a number taken away.
    topics.push_back({5,
                      first_degree,
                      {
                          "&To get x alone, undo the number",
                          "added to it. Do the same to both",
                          "sides: for x + 7 = 12 subtract 7",
                          "from both sides; for x - 4 = 9 add",
                          "4 to both sides.",
                          "&Work out the other side. Check:",
                          "put your number in for x. Both",
                          "sides must be equal.",
                          "&That number is x. Type it after",
                          "x =, with its sign, - or +, in the",
                          "first blank.",
                      },
                      {0, 1}});
    // The examples follow the two cases of the first step: tier 0 adds a positive number to the x
    // term, tier 1 a negative one.
    topics.push_back({5,
                      with_constant,
                      {
                          "&First undo the number added to the",
                          "x term: subtract it from both",
                          "sides (or add it if it is",
                          "negative).",
                          "&Now only the x term is left on its",
                          "side: 3x = 15.",
                          "&Divide both sides by the number in",
                          "front of x: x = 15 / 3 = 5. Type",
                          "the number after x =, with its",
                          "sign, - or +, in the first blank.",
                      },
                      {0, 1}});
    // The first example has one root on each side of 0; the second, from tier 4, has a number to
    // take out in front, as the first step says.
    topics.push_back({5,
                      by_factoring,
                      {
                          "&Factor the side that is not 0.",
                          "Take out a common factor first if",
                          "there is one.",
                          "&A product is 0 only when one of",
                          "its factors is 0. Set each factor",
                          "with an x equal to 0.",
                          "&Solve each small equation. Type",
                          "the smaller solution on the first",
                          "line and the larger one on the",
                          "second (the other way round is",
                          "right too).",
                      },
                      {1, 4}});
}

}  // namespace course
