// SPDX-License-Identifier: GPL-3.0-or-later
// Adding and subtracting monomials and polynomials.
#include <string>

#include "course-gen/polynomial_problems.h"

namespace course {

namespace {

// The sign is passed apart from the size, so with cmin at 1 or more the coefficient is never 0,
// and a caller can fix the sign or draw it. A sign drawn in the call comes out of rng before the
// size does.
Poly random_term(Rng& rng, int cmin, int cmax, int sign, Powers e) {
    return monomial(sign * rng.range(cmin, cmax), e[0], e[1]);
}

// Exponents for x and y. With two letters each is 1 or 2; with one, y gets 0 and x goes up to 3.
Powers random_powers(Rng& rng, bool two_letters) {
    if (two_letters) {
        return Powers{rng.range(1, 2), rng.range(1, 2)};
    }
    return Powers{rng.range(1, 3), 0};
}

// Like terms to add (or subtract): the tier picks signs, letters and count.
std::vector<Poly> like_terms(Rng& rng, int tier, bool subtract) {
    // Drawn once and shared by every term, which is what makes the terms alike.
    const Powers e = random_powers(rng, tier == 3);
    std::vector<Poly> t;
    switch (tier) {
        case 0:
            t = {random_term(rng, 2, 9, 1, e), random_term(rng, 2, 9, 1, e)};
            break;
        case 1: {
            // Adding gets opposite signs, such as -4x + 7x; subtracting gets equal ones, such as
            // -4x - (-7x).
            const int s = rng.sign();
            t = {random_term(rng, 1, 9, s, e), random_term(rng, 1, 9, subtract ? s : -s, e)};
            break;
        }
        case 2:
            t = {random_term(rng, 1, 9, -1, e), random_term(rng, 1, 9, -1, e)};
            break;
        case 3:
            t = {random_term(rng, 1, 12, rng.sign(), e), random_term(rng, 1, 12, rng.sign(), e)};
            break;
        default:
            // Three terms, drawn left to right as braces guarantee. mono_sub caps its tier at 3,
            // so only mono_add comes here.
            t = {random_term(rng, 1, 9, rng.sign(), e), random_term(rng, 1, 9, rng.sign(), e),
                 random_term(rng, 1, 9, rng.sign(), e)};
    }
    return t;
}

// A coefficient from -size to size, never 0 as drawn, left out (0) half the time.
int maybe(Rng& rng, int size) {
    const int v = rng.nonzero(-size, size);
    return v * rng.range(0, 1);
}

Poly random_poly(Rng& rng, int tier) {
    Poly p;
    switch (tier) {
        case 0: {
            // Each coefficient has its own declaration so that the draws keep a fixed order; as
            // arguments of linear they would be drawn in whatever order the compiler chose, and
            // one seed could give different problems.
            const int b = rng.range(1, 9), a = rng.range(1, 9);
            return linear(a, b);
        }
        case 1: {
            const int b = rng.nonzero(-9, 9), a = rng.nonzero(-9, 9);
            return linear(a, b);
        }
        case 2: {
            const int c = rng.nonzero(-9, 9), b = rng.nonzero(-9, 9), a = rng.range(1, 9);
            return monomial(a, 2) + linear(b, c);
        }
        case 3:
            // A term may be missing; at least two terms stay. The lowest power
            // is drawn first.
            for (Redraws redraws("random_poly"); term_count(p) < 2; redraws.next()) {
                const int c = maybe(rng, 9), b = maybe(rng, 9), a = maybe(rng, 6);
                p = monomial(a, 2) + monomial(b, 1) + constant(c);
            }
            return p;
        default:
            // At least three of the four terms must stay. p starts with no terms, so the loop
            // draws at least once.
            for (Redraws redraws("random_poly"); term_count(p) < 3; redraws.next()) {
                const int d = maybe(rng, 9), c = maybe(rng, 9), b = maybe(rng, 6),
                          a = maybe(rng, 5);
                p = monomial(a, 3) + monomial(b, 2) + monomial(c, 1) + constant(d);
            }
            return p;
    }
}

Problem poly_add_sub(Rng& rng, int tier, bool subtract) {
    for (Redraws redraws("poly_add_sub");; redraws.next()) {
        const Poly a = random_poly(rng, tier), b = random_poly(rng, tier);
        // Subtracting is done as adding the opposite, and the sums, hints and steps below work
        // from added: for b = 2x - 5 it is -2x + 5. The problem line still shows b itself.
        const Poly added = subtract ? b * constant(-1) : b;
        const Poly result = a + added;
        // When every term cancels there is nothing to answer, so both polynomials are drawn again;
        // continue goes through redraws.next() first.
        if (term_count(result) < 1) {
            continue;
        }
        Problem p;
        p.lines[0] = bracketed(a);
        p.lines[1] = join({subtract ? "- " : "+ ", bracketed(b)});
        p.answers[0] = poly_answer(result);
        p.answers[1] = answer_line();
        const std::vector<MathLine> sums = like_term_sums(a, added);
        std::vector<MathLine> lines;
        if (subtract) {
            lines = {line_of("add the opposite"), Piece(added).line};
            hint_lines(p, lines);
            hint_lines(p, sums);
        } else {
            lines = {line_of("add like terms")};
            lines.insert(lines.end(), sums.begin(), sums.end());
            hint_lines(p, lines);
        }
        hint(p, line_of(subtract ? "the difference is" : "the sum is"), Piece(result).line);
        for (const MathLine& s : sums)
            p.steps.push_back({s});
        if (subtract) {
            // Put in front of the sums already stored, so the steps run from the opposite through
            // the sums to the result.
            p.steps.insert(p.steps.begin(), {Piece(added).line});
        }
        p.steps.push_back({Piece(result).line});
        return p;
    }
}

}  // namespace

Problem mono_add(Rng& rng, int tier) {
    for (Redraws redraws("mono_add");; redraws.next()) {
        const std::vector<Poly> t = like_terms(rng, tier, false);
        Poly sum;
        MathLine problem = plain_line(), numbers = plain_line();
        for (std::size_t i = 0; i < t.size(); ++i) {
            sum = sum + t[i];
            problem = i == 0 ? Piece(t[i]).line : join({problem, " + ", operand(t[i])});
            const std::string c = num(lead(t[i]));
            // Only the coefficients, with negatives after the first in brackets: 4x, -7x and 2x
            // give 4 + (-7) + 2, and the total is added after the loop.
            numbers = join({numbers, i == 0 ? c : " + " + (lead(t[i]) < 0 ? "(" + c + ")" : c)});
        }
        if (sum.terms.empty()) {
            continue;  // like terms that cancel leave no letters to keep
        }
        Problem p;
        p.lines[0] = problem;
        p.answers[0] = poly_answer(sum);
        p.answers[1] = answer_line();
        numbers = join({numbers, " = " + num(lead(sum))});
        hint(p, line_of("add the numbers"), numbers);
        // The letters of t[0] stand for all the terms, as like_terms gave them the same powers.
        hint(p, line_of("the letters stay"), Piece(letters_of(t[0])).line);
        hint(p, problem, join({"= ", sum}));
        p.steps = {
            {numbers}, {join({"Letters stay ", letters_of(t[0])})}, {join({problem, " = ", sum})}};
        return p;
    }
}

Problem mono_sub(Rng& rng, int tier) {
    for (Redraws redraws("mono_sub");; redraws.next()) {
        // From tier 4 on like_terms would give three terms, and only two are used here, so tier 3
        // serves instead.
        std::vector<Poly> t = like_terms(rng, tier < 4 ? tier : 3, true);
        if (tier == 0 && lead(t[0]) < lead(t[1])) {
            std::swap(t[0], t[1]);  // the easiest tier keeps the difference positive
        }
        const Poly diff = t[0] - t[1];
        if (diff.terms.empty() || (tier == 2 && lead(t[1]) > 0)) {
            continue;
        }
        Problem p;
        p.lines[0] = join({t[0], " - ", operand(t[1])});
        p.answers[0] = poly_answer(diff);
        p.answers[1] = answer_line();
        // For 5x - (-3x) the opposite is 3x, so the working reads 5x + 3x and 5 + 3 = 8, and diff
        // is 8x.
        const Poly opposite = t[1] * constant(-1);
        const MathLine as_sum = join({t[0], " + ", operand(opposite)});
        const MathLine numbers = join(
            {num(lead(t[0])), " + ", operand(constant(lead(opposite))), " = ", num(lead(diff))});
        hint(p, line_of("add the opposite"), as_sum);
        hint(p, line_of("add the numbers"), numbers);
        hint(p, p.lines[0], join({"= ", diff}));
        p.steps = {{as_sum}, {numbers}, {join({as_sum, " = ", diff})}};
        return p;
    }
}

Problem poly_add(Rng& rng, int tier) {
    return poly_add_sub(rng, tier, false);
}

Problem poly_sub(Rng& rng, int tier) {
    return poly_add_sub(rng, tier, true);
}

}  // namespace course
