// SPDX-License-Identifier: GPL-3.0-or-later
// Multiplying monomials and polynomials.
#include <string>

#include "course-gen/polynomial_problems.h"

namespace course {

namespace {

// first times second, term by term, as hint pairs and steps.
void multiply_out(Problem& p, const Poly& first, const Poly& second) {
    const Poly prod = first * second;
    std::vector<Poly> pieces;
    for (const Poly& t : terms_of(first)) {
        // One partial product for each term of first: x + 2 times x - 3 gives x^{2} - 3x, then 2x
        // - 6. They are kept for the like terms below.
        const Poly part = t * second;
        pieces.push_back(part);
        hint(p, join({t, " times ", bracketed(second)}), Piece(part).line);
        p.steps.push_back({join({bracketed(t), bracketed(second), " ="}), Piece(part).line});
    }
    // like_term_sums compares two partial products, so this step is made only when first has two
    // terms. An empty result means there is nothing to add, and the step is left out.
    if (pieces.size() == 2) {
        const std::vector<MathLine> sums = like_term_sums(pieces[0], pieces[1]);
        if (!sums.empty()) {
            std::vector<MathLine> lines = {line_of("add like terms")};
            lines.insert(lines.end(), sums.begin(), sums.end());
            // The heading is kept only if the hint then has at most two lines, which means a
            // single line of sums. With more, the sums go without it.
            if (lines.size() <= 2) {
                hint_lines(p, lines);
            } else {
                hint_lines(p, sums);
            }
            p.steps.push_back(sums);
        }
    }
    hint(p, line_of("the product is"), Piece(prod).line);
    p.steps.push_back({Piece(prod).line});
}

// ax + b with a from 2 to 5, b drawn first.
Poly scaled_linear(Rng& rng) {
    // A separate statement fixes the order of the draws. C++ leaves the order of a call's
    // arguments open, and a different order would give other problems for the same random
    // sequence.
    const int b = rng.nonzero(-9, 9);
    return linear(rng.range(2, 5), b);
}

}  // namespace

// Tier 0 has two positive factors in x, and tier 1 lets signs vary. Tier 2 adds y, tier 3 has
// three factors in x, and tier 4 has three factors in both letters.
Problem mono_mul(Rng& rng, int tier) {
    const bool two_letters = tier == 2 || tier == 4;
    const int count = tier >= 3 ? 3 : 2;
    std::vector<Poly> f;
    for (int i = 0; i < count; ++i) {
        const int s = tier == 0 ? 1 : rng.sign();
        // Values inside braces are evaluated left to right, so the power of x is drawn before that
        // of y.
        const Powers e = two_letters ? Powers{rng.range(1, 3), rng.range(1, 3)}
                                     : Powers{rng.range(1, count == 3 ? 3 : 6), 0};
        // Three factors draw smaller numbers to keep the product small: at most 5 * 5 * 5 = 125,
        // against 9 * 9 = 81 for two.
        f.push_back(monomial(s * rng.range(count == 3 ? 1 : 2, count == 3 ? 5 : 9), e[0], e[1]));
    }
    Problem p;
    Poly prod = constant(1);
    MathLine problem = plain_line(), times = plain_line();
    int px = 0, py = 0;
    // Builds the problem text, the line of numbers and the sums of powers together. For 3x^{2} and
    // -4x^{3} the numbers give -12 and px reaches 5, so the product is -12x^{5}.
    for (const Poly& m : f) {
        prod = prod * m;
        problem = join({problem, bracketed(m)});
        times = join({times, times.bytes.empty() ? "" : " * ", operand(constant(lead(m)))});
        px += m.terms.begin()->first[0];
        py += m.terms.begin()->first[1];
    }
    p.lines[0] = problem;
    p.answers[0] = poly_answer(prod);
    p.answers[1] = answer_line();
    // The result is added only after the loop, when prod is complete; the first hint and the first
    // step both show this finished line.
    times = join({times, " = " + num(lead(prod))});
    hint(p, line_of("multiply the numbers"), times);
    std::string xs, ys;
    for (const Poly& m : f) {
        xs += (xs.empty() ? "" : " + ") + num(m.terms.begin()->first[0]);
        ys += (ys.empty() ? "" : " + ") + num(m.terms.begin()->first[1]);
    }
    hint(p, "add the powers of x", xs + " = " + num(px));
    // Every power of y is at least 1 in the two-letter tiers and 0 in the others, so py > 0 tells
    // them apart.
    if (py > 0) {
        hint(p, "add the powers of y", ys + " = " + num(py));
    }
    hint(p, problem, join({"= ", prod}));
    p.steps = {
        {times}, {line_of("Powers of x " + xs + " = " + num(px))}, {join({problem, " = ", prod})}};
    return p;
}

Problem polymon_mul(Rng& rng, int tier) {
    Poly m;
    int e = 0;  // the power of x in m, drawn before its number
    switch (tier) {
        case 0:
            m = constant(rng.range(2, 9));
            break;
        case 1:
            m = monomial(rng.range(2, 6), 1);
            break;
        case 2:
            e = rng.range(1, 2);
            m = monomial(-rng.range(1, 6), e);
            break;
        default:
            e = rng.range(1, 3);
            m = monomial(rng.nonzero(-5, 5), e);
    }
    Poly q;
    if (tier < 3) {
        const int b = rng.nonzero(-9, 9), a = rng.nonzero(-9, 9);
        q = linear(a, b);
    } else {
        // Declarators are initialized in order, so c is drawn first, then b, then a.
        const int c = rng.nonzero(-9, 9), b = rng.nonzero(-7, 7), a = rng.nonzero(-5, 5);
        q = monomial(a, 2) + linear(b, c);
    }
    // Replaces the q drawn above with one whose x coefficient is positive. The earlier draws have
    // still advanced rng, so removing them would change the problems that follow from the same
    // seed.
    if (tier == 0) {
        const int b = rng.nonzero(-9, 9), a = rng.range(1, 9);
        q = linear(a, b);
    }
    Problem p;
    p.lines[0] = join({m, bracketed(q)});
    p.answers[0] = poly_answer(m * q);
    p.answers[1] = answer_line();
    std::vector<MathLine> lines = {join({"multiply ", m, " by"}), line_of("every term")};
    for (const Poly& t : terms_of(q)) {
        // Each product serves twice: as a line of the one hint that covers all the terms, and as a
        // worked step of its own.
        lines.push_back(join({bracketed(m), bracketed(t), " = ", m * t}));
        p.steps.push_back({lines.back()});
    }
    hint_lines(p, lines);
    hint(p, line_of("the product is"), Piece(m * q).line);
    p.steps.push_back({Piece(m * q).line});
    return p;
}

Problem poly_mul(Rng& rng, int tier) {
    Poly a, b;
    switch (tier) {
        case 0:
            a = linear(1, rng.range(1, 9));
            b = linear(1, rng.range(1, 9));
            break;
        case 1:
            a = linear(1, rng.nonzero(-9, 9));
            // The second bracket always subtracts here, so this tier has a minus sign even when
            // the first bracket adds.
            b = linear(1, -rng.range(1, 9));
            break;
        case 2:
            a = scaled_linear(rng);
            b = linear(1, rng.nonzero(-9, 9));
            break;
        case 3:
            a = scaled_linear(rng);
            b = scaled_linear(rng);
            break;
        default: {
            a = linear(1, rng.nonzero(-5, 5));
            const int c = rng.nonzero(-9, 9), x = rng.nonzero(-5, 5);
            b = monomial(1, 2) + linear(x, c);
        }
    }
    Problem p;
    p.lines[0] = join({bracketed(a), bracketed(b)});
    p.answers[0] = poly_answer(a * b);
    p.answers[1] = answer_line();
    // The order matters: multiply_out splits its first argument. a has two terms in every tier,
    // which gives the two partial products its like-term step needs, even when b has three terms.
    multiply_out(p, a, b);
    return p;
}

}  // namespace course
