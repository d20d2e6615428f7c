// Monomials and polynomials: add, subtract, multiply.
#include <string>

#include "course-gen/poly.h"
#include "course-gen/topic.h"

namespace course {

namespace {

std::string num(long long v) {
    return std::to_string(v);
}

// A polynomial's terms one by one, as single-term polynomials.
std::vector<Poly> terms_of(const Poly& p) {
    std::vector<Poly> out;
    for (const auto& [e, c] : p.terms) {
        out.push_back(monomial(c, e[0], e[1]));
    }
    return out;
}

// The letters of a term without its number: x^2 for 3x^2.
Poly letters_of(const Poly& term) {
    const Powers e = term.terms.begin()->first;
    return monomial(1, e[0], e[1]);
}

// "3x^2 + (-5x^2) = -2x^2" for every power found in both p and q, in order.
std::vector<MathLine> like_term_sums(const Poly& p, const Poly& q) {
    std::vector<MathLine> lines;
    Poly all = p + q;
    std::map<Powers, int, Descending> seen;
    for (const auto& [e, c] : p.terms)
        seen[e] |= 1;
    for (const auto& [e, c] : q.terms)
        seen[e] |= 2;
    for (const auto& [e, who] : seen) {
        if (who != 3) {
            continue;
        }
        const Poly a = monomial(p.terms.at(e), e[0], e[1]);
        const Poly b = monomial(q.terms.at(e), e[0], e[1]);
        lines.push_back(join({a, " + ", operand(b), " = ", a + b}));
    }
    return lines;
}

// Hint pairs from lines, two a pair, the last one padded with an empty line.
void hint_lines(Problem& p, const std::vector<MathLine>& lines) {
    for (std::size_t i = 0; i < lines.size(); i += 2) {
        hint(p, lines[i], i + 1 < lines.size() ? lines[i + 1] : plain_line());
    }
}

Poly random_term(Rng& rng, int cmin, int cmax, int sign, Powers e) {
    return monomial(sign * rng.range(cmin, cmax), e[0], e[1]);
}

Powers random_powers(Rng& rng, bool two_letters) {
    if (two_letters) {
        return Powers{rng.range(1, 2), rng.range(1, 2)};
    }
    return Powers{rng.range(1, 3), 0};
}

// Like terms to add (or subtract): the tier picks signs, letters and count.
std::vector<Poly> like_terms(Rng& rng, int tier, bool subtract) {
    const Powers e = random_powers(rng, tier == 3);
    std::vector<Poly> t;
    switch (tier) {
        case 0:
            t = {random_term(rng, 2, 9, 1, e), random_term(rng, 2, 9, 1, e)};
            break;
        case 1: {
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
            t = {random_term(rng, 1, 9, rng.sign(), e), random_term(rng, 1, 9, rng.sign(), e),
                 random_term(rng, 1, 9, rng.sign(), e)};
    }
    return t;
}

Problem mono_add(Rng& rng, int tier) {
    for (;;) {
        const std::vector<Poly> t = like_terms(rng, tier, false);
        Poly sum;
        MathLine problem = plain_line(), numbers = plain_line();
        for (std::size_t i = 0; i < t.size(); ++i) {
            sum = sum + t[i];
            problem = i == 0 ? Piece(t[i]).line : join({problem, " + ", operand(t[i])});
            const std::string c = num(lead(t[i]));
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
        hint(p, line_of("the letters stay"), Piece(letters_of(t[0])).line);
        hint(p, problem, join({"= ", sum}));
        p.steps = {
            {numbers}, {join({"Letters stay ", letters_of(t[0])})}, {join({problem, " = ", sum})}};
        return p;
    }
}

Problem mono_sub(Rng& rng, int tier) {
    for (;;) {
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

Poly random_poly(Rng& rng, int tier) {
    Poly p;
    switch (tier) {
        case 0:
            return linear(rng.range(1, 9), rng.range(1, 9));
        case 1:
            return linear(rng.nonzero(-9, 9), rng.nonzero(-9, 9));
        case 2:
            return monomial(rng.range(1, 9), 2) + linear(rng.nonzero(-9, 9), rng.nonzero(-9, 9));
        case 3:
            // A term may be missing; at least two terms stay.
            while (term_count(p) < 2) {
                p = monomial(rng.nonzero(-6, 6) * rng.range(0, 1), 2) +
                    monomial(rng.nonzero(-9, 9) * rng.range(0, 1), 1) +
                    constant(rng.nonzero(-9, 9) * rng.range(0, 1));
            }
            return p;
        default:
            while (term_count(p) < 3) {
                p = monomial(rng.nonzero(-5, 5) * rng.range(0, 1), 3) +
                    monomial(rng.nonzero(-6, 6) * rng.range(0, 1), 2) +
                    monomial(rng.nonzero(-9, 9) * rng.range(0, 1), 1) +
                    constant(rng.nonzero(-9, 9) * rng.range(0, 1));
            }
            return p;
    }
}

Problem poly_add_sub(Rng& rng, int tier, bool subtract) {
    for (;;) {
        const Poly a = random_poly(rng, tier), b = random_poly(rng, tier);
        const Poly added = subtract ? b * constant(-1) : b;
        const Poly result = a + added;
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
            p.steps.insert(p.steps.begin(), {Piece(added).line});
        }
        p.steps.push_back({Piece(result).line});
        return p;
    }
}

Problem poly_add(Rng& rng, int tier) {
    return poly_add_sub(rng, tier, false);
}

Problem poly_sub(Rng& rng, int tier) {
    return poly_add_sub(rng, tier, true);
}

Problem mono_mul(Rng& rng, int tier) {
    const bool two_letters = tier == 2 || tier == 4;
    const int count = tier >= 3 ? 3 : 2;
    std::vector<Poly> f;
    for (int i = 0; i < count; ++i) {
        const int s = tier == 0 ? 1 : rng.sign();
        const Powers e = two_letters ? Powers{rng.range(1, 3), rng.range(1, 3)}
                                     : Powers{rng.range(1, count == 3 ? 3 : 6), 0};
        f.push_back(monomial(s * rng.range(count == 3 ? 1 : 2, count == 3 ? 5 : 9), e[0], e[1]));
    }
    Problem p;
    Poly prod = constant(1), numbers = constant(1);
    MathLine problem = plain_line(), times = plain_line();
    int px = 0, py = 0;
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
    times = join({times, " = " + num(lead(prod))});
    hint(p, line_of("multiply the numbers"), times);
    std::string xs, ys;
    for (const Poly& m : f) {
        xs += (xs.empty() ? "" : " + ") + num(m.terms.begin()->first[0]);
        ys += (ys.empty() ? "" : " + ") + num(m.terms.begin()->first[1]);
    }
    hint(p, "add the powers of x", xs + " = " + num(px));
    if (py > 0) {
        hint(p, "add the powers of y", ys + " = " + num(py));
    }
    hint(p, problem, join({"= ", prod}));
    p.steps = {
        {times}, {line_of("Powers of x " + xs + " = " + num(px))}, {join({problem, " = ", prod})}};
    return p;
}

// first times second, term by term, as hint pairs and steps.
void multiply_out(Problem& p, const Poly& first, const Poly& second) {
    const Poly prod = first * second;
    std::vector<MathLine> partials;
    Poly running;
    std::vector<Poly> pieces;
    for (const Poly& t : terms_of(first)) {
        const Poly part = t * second;
        pieces.push_back(part);
        hint(p, join({t, " times ", bracketed(second)}), Piece(part).line);
        p.steps.push_back({join({bracketed(t), bracketed(second), " ="}), Piece(part).line});
    }
    if (pieces.size() == 2) {
        const std::vector<MathLine> sums = like_term_sums(pieces[0], pieces[1]);
        if (!sums.empty()) {
            std::vector<MathLine> lines = {line_of("add like terms")};
            lines.insert(lines.end(), sums.begin(), sums.end());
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

Problem polymon_mul(Rng& rng, int tier) {
    Poly m;
    switch (tier) {
        case 0:
            m = constant(rng.range(2, 9));
            break;
        case 1:
            m = monomial(rng.range(2, 6), 1);
            break;
        case 2:
            m = monomial(-rng.range(1, 6), rng.range(1, 2));
            break;
        default:
            m = monomial(rng.nonzero(-5, 5), rng.range(1, 3));
    }
    Poly q = tier < 3
                 ? linear(rng.nonzero(-9, 9), rng.nonzero(-9, 9))
                 : monomial(rng.nonzero(-5, 5), 2) + linear(rng.nonzero(-7, 7), rng.nonzero(-9, 9));
    if (tier == 0) {
        q = linear(rng.range(1, 9), rng.nonzero(-9, 9));
    }
    Problem p;
    p.lines[0] = join({m, bracketed(q)});
    p.answers[0] = poly_answer(m * q);
    p.answers[1] = answer_line();
    std::vector<MathLine> lines = {join({"multiply ", m, " by"}), line_of("every term")};
    for (const Poly& t : terms_of(q)) {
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
            b = linear(1, -rng.range(1, 9));
            break;
        case 2:
            a = linear(rng.range(2, 5), rng.nonzero(-9, 9));
            b = linear(1, rng.nonzero(-9, 9));
            break;
        case 3:
            a = linear(rng.range(2, 5), rng.nonzero(-9, 9));
            b = linear(rng.range(2, 5), rng.nonzero(-9, 9));
            break;
        default:
            a = linear(1, rng.nonzero(-5, 5));
            b = monomial(1, 2) + linear(rng.nonzero(-5, 5), rng.nonzero(-9, 9));
    }
    Problem p;
    p.lines[0] = join({bracketed(a), bracketed(b)});
    p.answers[0] = poly_answer(a * b);
    p.answers[1] = answer_line();
    multiply_out(p, a, b);
    return p;
}

}  // namespace

void add_polynomial_topics(std::vector<Topic>& topics) {
    topics.push_back({"MONO.ADD",
                      5,
                      mono_add,
                      {
                          "&Like terms have the same letters",
                          "with the same powers: 3x^2 and 5x^2",
                          "are like terms (x^2 is x with a",
                          "raised 2: x times x). To add them,",
                          "add their numbers (coefficients).",
                          "&The letters and powers do not",
                          "change: 3x^2 + 5x^2 is 8x^2, not",
                          "8x^4.",
                          "&Write the number, then the letters,",
                          "x before y (y^2x is right too).",
                          "Leave out a 1: type x^2, not 1x^2,",
                          "and -x^2 for -1x^2. A negative",
                          "answer starts with its - sign.",
                      },
                      {1, 2}});
    topics.push_back({"POLY.ADD",
                      5,
                      poly_add,
                      {
                          "&Add the like terms of the two",
                          "polynomials, one kind at a time.",
                          "Start with the highest power: the",
                          "x^2 terms (^2 is the raised 2).",
                          "&Then add the x terms: add their",
                          "numbers, keep the x.",
                          "&Then add the plain numbers.",
                          "&Write the sum with the highest",
                          "power first, down to the plain",
                          "number last (any order of the",
                          "terms is right too). A term that",
                          "adds up to 0 is left out. Leave out",
                          "a 1 in front of a letter: x, not 1x.",
                      },
                      {2, 2}});
    topics.push_back({"MONO.SUB",
                      5,
                      mono_sub,
                      {
                          "&To subtract a term, add its",
                          "opposite: change the sign of the",
                          "term after the minus.",
                          "&Now add the numbers in front of",
                          "the like terms, as in adding",
                          "signed numbers.",
                          "&Keep the letters and powers as",
                          "they are. Leave out a 1: write x^3",
                          "(x with a raised 3), not 1x^3. A",
                          "negative answer starts with its -",
                          "sign. Letters in any order are",
                          "right too: y^2x for xy^2.",
                      },
                      {1, 3}});
    topics.push_back({"POLY.SUB",
                      5,
                      poly_sub,
                      {
                          "&To subtract a polynomial, add its",
                          "opposite: change the sign of every",
                          "term in the second bracket.",
                          "&Now add the like terms, starting",
                          "with the highest power, like x^2",
                          "(^2 is the raised 2).",
                          "&Then the x terms.",
                          "&Then the plain numbers.",
                          "&Write the difference with the",
                          "highest power first (any order of",
                          "the terms is right too). Leave out",
                          "a term that adds up to 0, and a 1",
                          "in front of a letter.",
                      },
                      {2, 2}});
    topics.push_back({"MONO.MUL",
                      5,
                      mono_mul,
                      {
                          "&Multiply the numbers in front",
                          "(the coefficients), with their",
                          "signs: 7 * 8 = 56 (* means times).",
                          "&Letters that are the same: add",
                          "their powers, the raised numbers:",
                          "x^2 times x^5 is x^7 (^ marks the",
                          "raised number). A letter with no",
                          "power has power 1.",
                          "&Write the number, then the letters",
                          "in a b c order: 6x^3y^2, not",
                          "6y^2x^3 (the other order is right",
                          "too). Leave out a power of 1.",
                      },
                      {0, 1}});
    topics.push_back({"POLYMON.MUL",
                      5,
                      polymon_mul,
                      {
                          "&Multiply the term in front by the",
                          "first term in the bracket: multiply",
                          "the numbers and add the powers.",
                          "&Then by the second term. Watch the",
                          "signs: a minus times a minus is a",
                          "plus.",
                          "&Then by the third term.",
                          "&Write the terms you found, highest",
                          "power first, each with its sign.",
                          "Any order of the terms is right",
                          "too.",
                      },
                      {3, 3}});
    topics.push_back({"POLY.MUL",
                      5,
                      poly_mul,
                      {
                          "&Multiply the first term of the",
                          "first bracket by every term of",
                          "the second bracket.",
                          "&Then multiply the second term of",
                          "the first bracket by every term of",
                          "the second bracket.",
                          "&Add the like terms: the x terms,",
                          "and the x^2 terms (x with a raised",
                          "2) when the second bracket has",
                          "three terms.",
                          "&Write the product with the highest",
                          "power first and the plain number",
                          "last. Any order of the terms is",
                          "right too.",
                      },
                      {0, 1}});
}

}  // namespace course
