// SPDX-License-Identifier: GPL-3.0-or-later
// Systems of two linear equations: by addition or subtraction, by substitution.
#include <cstdlib>
#include <numeric>
#include <string>

#include "course-gen/poly.h"
#include "course-gen/topic.h"

namespace course {

namespace {

// Makes practice systems of two linear equations that are known to have a whole-number solution.
// addition and substitution both draw the solution first, choose coefficients, and work out the
// right sides from them, so nothing has to be solved. A draw that breaks a rule is dropped and the
// loop starts over; one that passes gives the problem lines, the answers, the hints and the steps
// of a worked example from the same numbers. add_system_topics registers both makers together with
// their study text. The order of the rng calls is part of the result: moving one changes the
// problems that follow from the same Rng state.
std::string num(long long v) {
    return std::to_string(v);
}

struct Eq {
    long long a, b, c;  // ax + by = c
};

MathLine eq_line(const Eq& e) {
    return join({monomial(e.a, 1) + monomial(e.b, 0, 1), " = ", num(e.c)});
}

// The right side is multiplied as well, so the solution stays the same.
Eq times(const Eq& e, long long m) {
    return {e.a * m, e.b * m, e.c * m};
}

Eq plus(const Eq& e, const Eq& f) {
    return {e.a + f.a, e.b + f.b, e.c + f.c};
}

// "2(3)" or "-(3)": a known value put in for a letter with its coefficient.
std::string put_in(long long coefficient, long long value) {
    const std::string c = coefficient == 1 ? "" : coefficient == -1 ? "-" : num(coefficient);
    return c + "(" + num(value) + ")";
}

// The first equation with x known: "2(3) + y = 7", or with y known: "2x + 3(1) = 7".
MathLine put_back(const Eq& e, bool x_known, long long value) {
    if (x_known) {
        // The sign of the y term becomes the operator and its size is written after it, which
        // gives "2(2) - 3y = 1" and not "2(2) + -3y = 1".
        return join({put_in(e.a, value), e.b < 0 ? " - " : " + ",
                     monomial(e.b < 0 ? -e.b : e.b, 0, 1), " = ", num(e.c)});
    }
    return join({monomial(e.a, 1), e.b < 0 ? " - " : " + ", put_in(e.b < 0 ? -e.b : e.b, value),
                 " = ", num(e.c)});
}

Problem addition(Rng& rng, int tier) {
    for (Redraws redraws("addition");; redraws.next()) {
        // The easiest tier keeps the solution positive.
        const long long x = tier == 0 ? rng.range(1, 6) : rng.nonzero(-6, 6);
        const long long y = tier == 0 ? rng.range(1, 6) : rng.nonzero(-6, 6);
        // The first equation starts with a plus, so that putting x back in reads plainly.
        Eq e1{rng.range(1, 5), rng.nonzero(-4, 4), 0}, e2{rng.nonzero(-5, 5), 0, 0};
        // The multipliers are chosen so that m1 * e1 + m2 * e2 loses one letter; the cases below
        // set them together with the coefficients.
        long long m1 = 1, m2 = 1;
        switch (tier) {
            case 0:
                // Opposite y coefficients, like 3 and -3, cancel by adding the equations as they
                // stand.
                e2.b = -e1.b;
                break;
            case 1:
                // Equal x coefficients: the multiplier -1 turns the sum below into a subtraction
                // that takes x away.
                e2.a = e1.a;
                e2.b = rng.nonzero(-4, 4);
                m2 = -1;
                break;
            case 2: {
                // Scaling the second equation is enough here. With m2 = 3 and e2.b = 2, e1.b
                // becomes -6, and -6 + 3 * 2 = 0. This replaces the y coefficient drawn above.
                m2 = rng.range(2, 4);
                e2.b = rng.nonzero(-2, 2);
                e1.b = -m2 * e2.b;
                break;
            }
            default: {
                // Both equations are scaled, each by the size of the other's y coefficient: for 5
                // and -3, m1 = 3 and m2 = 5, and 3 * 5 + 5 * (-3) = 0. The opposite signs keep
                // both multipliers positive.
                e1.b = rng.range(2, 5);
                e2.b = -rng.range(2, 5);
                m1 = -e2.b;
                m2 = e1.b;
                e1.a = rng.range(1, 4);
                e2.a = rng.nonzero(-4, 4);
            }
        }
        // A determinant of 0 means that the lines are parallel or the same. The gcd test drops
        // pairs such as 4 and -2, where multipliers 1 and 2 would do the work of 2 and 4.
        if (e1.a * e2.b - e2.a * e1.b == 0 || (tier == 3 && std::gcd(e1.b, e2.b) != 1)) {
            continue;  // no single solution, or a smaller pair of multipliers would do
        }
        if ((tier == 1 && e1.b == e2.b) || std::gcd(e1.a, e1.b) != 1 || std::gcd(e2.a, e2.b) != 1) {
            continue;  // the same equation twice, or one that could be divided down first
        }
        // The right sides come last, after the coefficients are final: x = 3 and y = 1 in 2x + y
        // give 7.
        e1.c = e1.a * x + e1.b * y;
        e2.c = e2.a * x + e2.b * y;
        // One letter is left in s. For 2x + y = 7 and x - y = 2 it is 3x = 9.
        const Eq s = plus(times(e1, m1), times(e2, m2));
        Problem p;
        p.lines[0] = eq_line(e1);
        p.lines[1] = eq_line(e2);
        p.answers[0] = solution_line("x", x);
        p.answers[1] = solution_line("y", y);
        const bool x_known = tier != 1;  // tier 1 takes x away, the others take y away
        const MathLine sum = eq_line(s);
        const MathLine back = put_back(e1, x_known, x_known ? x : y);
        const std::string known = x_known ? "x = " + num(x) : "y = " + num(y);
        // Each scaled equation comes with the number it was multiplied by.
        if (tier == 3) {
            hint(p, line_of(num(m1) + " times the first"), eq_line(times(e1, m1)));
        }
        if (tier >= 2) {
            hint(p, line_of(num(m2) + " times the second"), eq_line(times(e2, m2)));
        }
        hint(p, line_of(tier == 1 ? "subtract them" : "add the equations"), sum);
        hint(p, line_of(known + " so"), back);
        hint(p, line_of("x = " + num(x)), line_of("y = " + num(y)));
        // The first step depends on the tier: in tier 0 there is nothing to scale, so a sentence
        // stands where the others show the scaled second equation.
        p.steps = {{tier == 0 ? line_of("y terms are opposite") : eq_line(times(e2, m2))},
                   {sum},
                   {line_of(known)},
                   {back},
                   {line_of(x_known ? "y = " + num(y) : "x = " + num(x))}};
        return p;
    }
}

// A signed term of an equation's left side: its coefficient (1 left out) and body.
MathLine signed_term(long long coefficient, const MathLine& body, bool first) {
    const long long size = coefficient < 0 ? -coefficient : coefficient;
    // A leading term carries a bare minus or nothing; a later one gets a spaced operator. So -3
    // gives "-3" in front and " - 3" further on.
    std::string sign = first ? (coefficient < 0 ? "-" : "") : (coefficient < 0 ? " - " : " + ");
    return join({sign + (size == 1 ? "" : num(size)), body});
}

Problem substitution(Rng& rng, int tier) {
    for (Redraws redraws("substitution");; redraws.next()) {
        // The solved letter s = m * other + k; tier 1 and 3 solve for x, the rest for y.
        const bool solve_x = tier == 1 || tier == 3;
        const long long ov = rng.nonzero(-6, 6), m = rng.nonzero(-4, 4), k = rng.range(-6, 6);
        // The solved letter follows from the other one: ov = 2, m = 3 and k = -1 give sv = 5.
        const long long sv = m * ov + k;
        const long long cs = rng.nonzero(-5, 5), co = rng.nonzero(-5, 5);
        // Putting the expression in leaves the other letter with the coefficient co + m * cs, and
        // 0 there would leave nothing to solve. The limit of 12 keeps the solved value small,
        // since m * ov alone can reach 24. In tier 4 the first equation starts with m times x, so
        // a negative m is drawn again.
        if (co + m * cs == 0 || std::llabs(sv) > 12 || (tier == 4 && m < 0)) {
            continue;
        }
        const char* s_name = solve_x ? "x" : "y";
        const Poly other = solve_x ? monomial(1, 0, 1) : monomial(1, 1);
        const Poly expr = constant(m) * other + constant(k);
        // eq2: cs * s + co * other = c2, written x first.
        const long long c2 = cs * sv + co * ov;
        const MathLine s_body = line_of(s_name), o_body = Piece(other).line;
        const MathLine br = bracketed(expr);
        MathLine eq2, subst;
        // Both branches write x first, so the solved letter leads when it is x and comes second
        // when it is y. subst is eq2 with the bracketed expression in place of that letter.
        if (solve_x) {
            eq2 = join(
                {signed_term(cs, s_body, true), signed_term(co, o_body, false), " = ", num(c2)});
            subst =
                join({signed_term(cs, br, true), signed_term(co, o_body, false), " = ", num(c2)});
        } else {
            eq2 = join(
                {signed_term(co, o_body, true), signed_term(cs, s_body, false), " = ", num(c2)});
            subst =
                join({signed_term(co, o_body, true), signed_term(cs, br, false), " = ", num(c2)});
        }
        const MathLine solved = join({s_name, " = ", expr});
        MathLine eq1;
        switch (tier) {
            case 0:
            case 1:
                eq1 = solved;
                break;
            default: {
                // s - m * other = k, or for the last tier m * other - s = -k; x first.
                const long long sign = tier == 4 ? -1 : 1;
                const Poly s_poly = solve_x ? monomial(sign, 1) : monomial(sign, 0, 1);
                eq1 = join({s_poly - constant(sign * m) * other, " = ", num(sign * k)});
            }
        }
        // Multiplied out, cs * (m * other + k) + co * other. With cs = 2, co = 1, m = 3 and k = -1
        // this is 7x - 2, and c2 = 2 * 5 + 1 * 2 = 12 agrees with x = 2.
        const Poly simplified = constant(cs * m + co) * other + constant(cs * k);
        const MathLine simple = join({simplified, " = ", num(c2)});
        const std::string o_name = solve_x ? "y" : "x";
        const MathLine o_line = line_of(o_name + " = " + num(ov));
        // Shows the value put back, "y = 3(2) - 1"; a k of 0 is left out.
        std::string back = std::string(s_name) + " = " + put_in(m, ov);
        if (k != 0)
            back += (k < 0 ? " - " : " + ") + num(std::llabs(k));
        Problem p;
        p.lines[0] = eq1;
        p.lines[1] = eq2;
        // The answers go in the order x, y whichever letter was solved for, as the study text
        // tells the student to type them.
        p.answers[0] = solution_line("x", solve_x ? sv : ov);
        p.answers[1] = solution_line("y", solve_x ? ov : sv);
        // Tiers 0 and 1 give the first equation already solved, so they skip the solving hint and
        // get one about putting the value back instead. Either way there are four calls of hint.
        if (tier <= 1) {
            hint(p, join({"put ", expr, " for ", s_name}), subst);
        } else {
            hint(p, line_of("solve the first"), solved);
            hint(p, line_of("put it in the second"), subst);
        }
        hint(p, simple, o_line);
        if (tier <= 1) {
            hint(p, line_of(back), line_of(std::string(s_name) + " = " + num(sv)));
        }
        hint(p, line_of("x = " + num(solve_x ? sv : ov)), line_of("y = " + num(solve_x ? ov : sv)));
        p.steps = {{solved}, {subst}, {simple}, {o_line}, {line_of(back + " = " + num(sv))}};
        return p;
    }
}

}  // namespace

void add_system_topics(std::vector<Topic>& topics) {
    // The 4 goes with tiers 0 to 3 of addition. In the study text '&' opens a step and the lines
    // after it continue that step, the form topic_source reads.
    topics.push_back({4,
                      addition,
                      {
                          "&Make the y terms opposite, like 3y",
                          "and -3y: if they are not, multiply",
                          "every term of an equation by one",
                          "number (or each equation by its",
                          "own number).",
                          "&Add the two equations: the y terms",
                          "cancel. If the x terms are the same",
                          "instead, subtract the equations:",
                          "then the x terms cancel.",
                          "&Solve what is left for the one",
                          "letter in it.",
                          "&Put that value into the first",
                          "equation.",
                          "&Solve it for the other letter.",
                          "Type x on the first answer line",
                          "and y on the second, each with its",
                          "sign, - or +.",
                      },
                      {0, 2}});
    // The 5 goes with tiers 0 to 4 of substitution, so a new tier needs a case there as well as a
    // change here.
    topics.push_back({5,
                      substitution,
                      {
                          "&Get one letter alone in one",
                          "equation: y = 2x + 1. Pick the",
                          "letter that has no number in",
                          "front of it.",
                          "&Put that expression in place of",
                          "the letter in the other equation,",
                          "in brackets.",
                          "&Multiply out and collect the",
                          "terms: one letter is left.",
                          "&Solve for that letter.",
                          "&Put its value back to find the",
                          "other letter. Type x on the first",
                          "answer line and y on the second.",
                      },
                      {0, 2}});
}

}  // namespace course
