// SPDX-License-Identifier: GPL-3.0-or-later
// Factoring into brackets: differences of squares, trinomials, and factoring
// completely.
#include <numeric>
#include <string>

#include "course-gen/factoring_problems.h"

namespace course {

namespace {

// a^2 x^2 - b^2 (or b^2 y^2): the two square roots, drawn by tier.
struct Squares {
    Poly first, second;  // the roots of the two terms
};

Squares draw_squares(Rng& rng, int tier) {
    for (Redraws redraws("draw_squares");; redraws.next()) {
        Squares s;
        // a stays 1 in tiers 0 and 2, where b may reach 15; the other tiers draw a from 2 to 6 and
        // b up to 9. From tier 2 on the second root is a multiple of y.
        const long long a = tier == 1 || tier >= 3 ? rng.range(2, 6) : 1;
        const long long b = rng.range(1, tier == 0 || tier == 2 ? 15 : 9);
        s.first = monomial(a, 1);
        s.second = tier >= 2 ? monomial(b, 0, 1) : constant(b);
        // Roots with a common factor are drawn again: 4x and 6 would give (4x + 6)(4x - 6), from
        // which 2s can still be taken out.
        if (std::gcd(a, b) == 1) {
            return s;
        }
    }
}

// k(x + p)(x + q), or (ax + p)(x + q) in the last tier.
struct Trinomial {
    long long k = 1;
    Poly f1, f2;
};

Trinomial draw_trinomial(Rng& rng, int tier) {
    for (Redraws redraws("draw_trinomial");; redraws.next()) {
        Trinomial t;
        long long p = 0, q = 0, a = 1;
        switch (tier) {
            case 0:
                p = rng.range(1, 9);
                q = rng.range(1, 9);
                break;
            case 1:
                p = -rng.range(1, 9);
                q = -rng.range(1, 9);
                break;
            case 2:
                p = rng.range(1, 9);
                q = -rng.range(1, 9);
                break;
            case 3:
                t.k = rng.range(2, 5);
                p = rng.nonzero(-7, 7);
                q = rng.nonzero(-7, 7);
                break;
            default:
                a = rng.pick(std::vector<long long>{2, 3, 5});
                p = rng.nonzero(-7, 7);
                q = rng.nonzero(-5, 5);
        }
        // In (ax + p)(x + q) the middle coefficient is aq + p. It is 0 only for p = -aq, which has
        // the factor a in common with a, so for a > 1 the gcd test refuses it; with a = 1 the p ==
        // -q test does.
        if (p == -q || (a > 1 && (std::gcd(a, p < 0 ? -p : p) != 1 || p == q))) {
            continue;  // no middle term, or a factor with a common factor of its own
        }
        t.f1 = linear(a, p);
        t.f2 = linear(1, q);
        return t;
    }
}

}  // namespace

Problem squares_problem(Rng& rng, int tier) {
    const Squares s = draw_squares(rng, tier);
    const Poly plus = s.first + s.second, minus = s.first - s.second;
    const Poly p = plus * minus;
    Problem pr;
    pr.lines[0] = Piece(p).line;
    pr.answers[0] = factored(constant(1), {plus, minus}, true);
    pr.answers[1] = answer_line();
    // The terms are kept in order with the x^2 term first, so the first is the square of s.first
    // and the last is minus the square of s.second. Turning the last one's sign gives 4x^2 = 2x *
    // 2x and 9 = 3 * 3 for 4x^2 - 9.
    const auto first_term = p.terms.begin(), last_term = std::prev(p.terms.end());
    const Poly t1 = monomial(first_term->second, first_term->first[0], first_term->first[1]);
    const Poly t2 = monomial(-last_term->second, last_term->first[0], last_term->first[1]);
    const MathLine roots1 = join({t1, " = ", s.first, " * ", s.first});
    const MathLine roots2 = join({t2, " = ", s.second, " * ", s.second});
    hint(pr, roots1, roots2);
    hint(pr, "a^2 - b^2 is", "(a + b)(a - b)");
    // The heading just given is replaced by one with real exponents. Index 2 counts on the earlier
    // hint having filled entries 0 and 1, so a hint added before it moves the index.
    pr.hints[2] = line_of("a");
    put_exp(pr.hints[2], "2");
    put(pr.hints[2], " - b");
    put_exp(pr.hints[2], "2");
    put(pr.hints[2], " is");
    hint(pr, join({p, " ="}), factored(constant(1), {plus, minus}, false));
    pr.steps = {{roots1, roots2}, {factored(constant(1), {plus, minus}, false)}};
    return pr;
}

Problem trinomial_problem(Rng& rng, int tier) {
    const Trinomial t = draw_trinomial(rng, tier);
    // The trinomial without k, from which the numbers below are read. For 3(x + 2)(x - 5) inner is
    // x^2 - 3x - 10 while the problem shows 3x^2 - 9x - 30.
    const Poly inner = t.f1 * t.f2;
    const Poly p = constant(t.k) * inner;
    Problem pr;
    pr.lines[0] = Piece(p).line;
    pr.answers[0] = factored(constant(t.k), {t.f1, t.f2}, true);
    pr.answers[1] = answer_line();
    const long long a = lead(t.f1);
    // The constants p and q are never drawn as 0, so the last term of inner and of each factor is
    // its constant.
    const long long c = inner.terms.rbegin()->second;
    const long long b = inner.terms.count(Powers{1, 0}) ? inner.terms.at(Powers{1, 0}) : 0;
    const long long p1 = t.f1.terms.rbegin()->second, p2 = t.f2.terms.rbegin()->second;
    // The numbers are named in the order the answer writes their brackets.
    const bool f1_first = !written_before(t.f2, t.f1);
    const long long n1 = f1_first ? p1 : p2, n2 = f1_first ? p2 : p1;
    const std::string times = num(n1) + " * " + operand(constant(n2)).bytes;
    const MathLine first_terms = join({monomial(a, 2), " = ", monomial(a, 1), " * x"});
    const MathLine last_numbers = line_of(num(c) + " = " + times);
    MathLine middle;
    if (a == 1) {
        middle = line_of(num(n1) + " + " + operand(constant(n2)).bytes + " = " + num(b));
    } else {
        // Uses p1 and p2, not n1 and n2, because it matters which factor holds a: (2x + 3)(x + 5)
        // gives (2x)(5) + (3)(x) = 13x.
        middle =
            join({"(" + num(a) + "x)(" + num(p2) + ") + (" + num(p1) + ")(x) = ", monomial(b, 1)});
    }
    if (t.k > 1) {
        hint(pr, line_of("take out " + num(t.k) + " first"), join({num(t.k), bracketed(inner)}));
    }
    if (a == 1) {
        // For x^2 - 3x - 10 this asks for product -10 and sum -3, which 2 and -5 meet.
        hint(pr, "find two numbers", "product " + num(c) + " sum " + num(b));
        hint(pr, "they are", num(n1) + " and " + num(n2));
    } else {
        MathLine split = plain_line();
        put(split, num(a) + "x");
        put_exp(split, "2");
        put(split, " is " + num(a) + "x times x");
        hint(pr, split, line_of(num(c) + " is " + num(n1) + " times " + num(n2)));
        hint(pr, line_of("check the x terms"), middle);
    }
    hint(pr, join({p, " ="}), factored(constant(t.k), {t.f1, t.f2}, false));
    pr.steps = {
        {first_terms, last_numbers}, {middle}, {factored(constant(1), {t.f1, t.f2}, false)}};
    return pr;
}

// Factoring completely: a common factor, then a difference of squares or a
// trinomial.
Problem complete_problem(Rng& rng, int tier) {
    for (Redraws redraws("complete_problem");; redraws.next()) {
        const long long k = rng.range(2, 5);
        const Poly front =
            tier == 2 || tier == 3 ? monomial(k, 1) : (tier == 4 ? monomial(k, 2) : constant(k));
        std::vector<Poly> factors;
        if (tier == 0 || tier == 2) {
            const long long n = rng.range(1, 9);
            factors = {linear(1, n), linear(1, -n)};
        } else {
            const long long p = rng.nonzero(-7, 7), q = rng.nonzero(-7, 7);
            // This would be a difference of squares, which the other branch covers.
            if (p == -q)
                continue;
            factors = {linear(1, p), linear(1, q)};
        }
        // rest begins with a plain x^2 and ends in a constant other than 0, so no larger number
        // and no x divides all of it, and front is the whole GCF. With front 3x^2, p = 2 and q =
        // -5 the problem is 3x^4 - 9x^3 - 30x^2.
        const Poly rest = factors[0] * factors[1];
        const Poly p = front * rest;
        Problem pr;
        pr.lines[0] = Piece(p).line;
        pr.answers[0] = factored(front, factors, true);
        pr.answers[1] = answer_line();
        const MathLine out = join({front, bracketed(rest)});
        const MathLine rest_factored = factored(constant(1), factors, false);
        hint(pr, line_of("take out the gcf"), out);
        hint(pr, join({rest, " ="}), rest_factored);
        hint(pr, line_of("so the answer is"), factored(front, factors, false));
        pr.steps = {{join({"GCF = ", front})}, {out}, {factored(front, factors, false)}};
        return pr;
    }
}

}  // namespace course
