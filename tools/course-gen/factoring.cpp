// Factoring: the greatest common factor, taking it out, differences of squares,
// trinomials, and factoring completely.
#include <algorithm>
#include <numeric>
#include <string>

#include "course-gen/poly.h"
#include "course-gen/topic.h"

namespace course {

namespace {

std::string num(long long v) {
    return std::to_string(v);
}

// Factors in the order the course writes them: the larger last term (the number,
// or the y term) first; when those are equal, the larger x coefficient first.
bool written_before(const Poly& a, const Poly& b) {
    const long long la = a.terms.rbegin()->second, lb = b.terms.rbegin()->second;
    return la != lb ? la > lb : lead(a) > lead(b);
}

// The factored form as an answer line (typed: true) or a plain line: the monomial
// factor, then the brackets.
MathLine factored(const Poly& front, std::vector<Poly> factors, bool typed) {
    std::stable_sort(factors.begin(), factors.end(), written_before);
    MathLine line = typed ? answer_line() : plain_line();
    if (!(front == constant(1))) {
        put_poly(line, front, typed);
    }
    for (const Poly& f : factors) {
        put_bracket(line, f, typed);
    }
    return line;
}

// The greatest common factor and what is left after taking it out, drawn by tier:
// the rest never has a common factor of its own and starts with a plus.
struct Split {
    Poly gcf, rest;
};

long long content(const Poly& p) {
    long long g = 0;
    for (const auto& [e, c] : p.terms)
        g = std::gcd(g, c);
    return g;
}

Split draw_split(Rng& rng, int tier) {
    for (;;) {
        Split s;
        switch (tier) {
            case 0:
                s.gcf = constant(rng.range(2, 9));
                s.rest = linear(rng.range(1, 9), rng.range(1, 9));
                break;
            case 1:
                s.gcf = monomial(rng.range(2, 7), 1);
                s.rest = linear(rng.range(1, 9), rng.nonzero(-9, 9));
                break;
            case 2:
                s.gcf = monomial(rng.range(2, 9), rng.range(2, 3));
                s.rest = monomial(rng.range(1, 6), rng.range(1, 2)) + constant(rng.nonzero(-9, 9));
                break;
            case 3:
                s.gcf = monomial(rng.range(2, 6), rng.range(1, 2), rng.range(1, 2));
                s.rest = monomial(rng.range(1, 5), 1) + monomial(rng.nonzero(-5, 5), 0, 1);
                break;
            default:
                s.gcf = monomial(rng.range(2, 5), rng.range(1, 2));
                s.rest =
                    monomial(rng.range(1, 4), 2) + linear(rng.nonzero(-6, 6), rng.nonzero(-7, 7));
        }
        if (content(s.rest) == 1) {
            return s;
        }
    }
}

std::string coefficient_list(const Poly& p) {
    std::vector<std::string> c;
    for (const auto& [e, v] : p.terms)
        c.push_back(num(v < 0 ? -v : v));
    std::string out = c[0];
    for (std::size_t i = 1; i < c.size(); ++i) {
        out += " and " + c[i];
    }
    return out;
}

MathLine power_line(const char* letter, int power) {
    MathLine line = plain_line();
    if (power == 0) {
        put(line, std::string("no ") + letter + " in every term");
        return line;
    }
    put(line, std::string("lowest power ") + letter);
    if (power > 1)
        put_exp(line, num(power));
    return line;
}

Problem gcf_problem(Rng& rng, int tier) {
    const Split s = draw_split(rng, tier);
    const Poly p = s.gcf * s.rest;
    const Powers e = s.gcf.terms.begin()->first;
    Problem pr;
    pr.lines[0] = Piece(p).line;
    pr.answers[0] = poly_answer(s.gcf);
    pr.answers[1] = answer_line();
    hint(pr, coefficient_list(p), "all divide by " + num(lead(s.gcf)));
    if (e[1] > 0) {
        hint(pr, power_line("x", e[0]), power_line("y", e[1]));
    } else {
        hint(pr, power_line("x", e[0]), plain_line());
    }
    hint(pr, line_of("the gcf is"), Piece(s.gcf).line);
    pr.steps = {{line_of(coefficient_list(p) + " share " + num(lead(s.gcf)))},
                {power_line("x", e[0])},
                {join({"GCF = ", s.gcf})}};
    return pr;
}

Problem factor_out_problem(Rng& rng, int tier) {
    const Split s = draw_split(rng, tier);
    const Poly p = s.gcf * s.rest;
    Problem pr;
    pr.lines[0] = Piece(p).line;
    pr.answers[0] = factored(s.gcf, {s.rest}, true);
    pr.answers[1] = answer_line();
    hint(pr, line_of("take out the gcf"), Piece(s.gcf).line);
    std::vector<MathLine> gives;
    auto rest_terms = s.rest.terms.begin();
    for (const auto& [e, c] : p.terms) {
        const Poly q = monomial(rest_terms->second, rest_terms->first[0], rest_terms->first[1]);
        gives.push_back(join({monomial(c, e[0], e[1]), " gives ", q}));
        ++rest_terms;
    }
    for (std::size_t i = 0; i < gives.size(); i += 2) {
        hint(pr, gives[i], i + 1 < gives.size() ? gives[i + 1] : plain_line());
    }
    hint(pr, line_of("so the factors are"), factored(s.gcf, {s.rest}, false));
    pr.steps = {
        {join({"GCF = ", s.gcf})}, {gives[0], gives[1]}, {factored(s.gcf, {s.rest}, false)}};
    return pr;
}

// a^2 x^2 - b^2 (or b^2 y^2): the two square roots, drawn by tier.
struct Squares {
    Poly first, second;  // the roots of the two terms
};

Squares draw_squares(Rng& rng, int tier) {
    for (;;) {
        Squares s;
        const long long a = tier == 1 || tier >= 3 ? rng.range(2, 6) : 1;
        const long long b = rng.range(1, tier == 0 || tier == 2 ? 15 : 9);
        s.first = monomial(a, 1);
        s.second = tier >= 2 ? monomial(b, 0, 1) : constant(b);
        if (std::gcd(a, b) == 1) {
            return s;
        }
    }
}

Problem squares_problem(Rng& rng, int tier) {
    const Squares s = draw_squares(rng, tier);
    const Poly plus = s.first + s.second, minus = s.first - s.second;
    const Poly p = plus * minus;
    Problem pr;
    pr.lines[0] = Piece(p).line;
    pr.answers[0] = factored(constant(1), {plus, minus}, true);
    pr.answers[1] = answer_line();
    const auto first_term = p.terms.begin(), last_term = std::prev(p.terms.end());
    const Poly t1 = monomial(first_term->second, first_term->first[0], first_term->first[1]);
    const Poly t2 = monomial(-last_term->second, last_term->first[0], last_term->first[1]);
    const MathLine roots1 = join({t1, " = ", s.first, " * ", s.first});
    const MathLine roots2 = join({t2, " = ", s.second, " * ", s.second});
    hint(pr, roots1, roots2);
    hint(pr, "a^2 - b^2 is", "(a + b)(a - b)");
    pr.hints[2] = line_of("a");
    put_exp(pr.hints[2], "2");
    put(pr.hints[2], " - b");
    put_exp(pr.hints[2], "2");
    put(pr.hints[2], " is");
    hint(pr, join({p, " ="}), factored(constant(1), {plus, minus}, false));
    pr.steps = {{roots1, roots2}, {factored(constant(1), {plus, minus}, false)}};
    return pr;
}

// k(x + p)(x + q), or (ax + p)(x + q) in the last tier.
struct Trinomial {
    long long k = 1;
    Poly f1, f2;
};

Trinomial draw_trinomial(Rng& rng, int tier) {
    for (;;) {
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
        if (p == -q || (a > 1 && (std::gcd(a, p < 0 ? -p : p) != 1 || p == q))) {
            continue;  // no middle term, or a factor with a common factor of its own
        }
        t.f1 = linear(a, p);
        t.f2 = linear(1, q);
        return t;
    }
}

Problem trinomial_problem(Rng& rng, int tier) {
    const Trinomial t = draw_trinomial(rng, tier);
    const Poly inner = t.f1 * t.f2;
    const Poly p = constant(t.k) * inner;
    Problem pr;
    pr.lines[0] = Piece(p).line;
    pr.answers[0] = factored(constant(t.k), {t.f1, t.f2}, true);
    pr.answers[1] = answer_line();
    const long long a = lead(t.f1);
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
        middle =
            join({"(" + num(a) + "x)(" + num(p2) + ") + (" + num(p1) + ")(x) = ", monomial(b, 1)});
    }
    if (t.k > 1) {
        hint(pr, line_of("take out " + num(t.k) + " first"), join({num(t.k), bracketed(inner)}));
    }
    if (a == 1) {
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
    for (;;) {
        const long long k = rng.range(2, 5);
        const Poly front =
            tier == 2 || tier == 3 ? monomial(k, 1) : (tier == 4 ? monomial(k, 2) : constant(k));
        std::vector<Poly> factors;
        if (tier == 0 || tier == 2) {
            const long long n = rng.range(1, 9);
            factors = {linear(1, n), linear(1, -n)};
        } else {
            const long long p = rng.nonzero(-7, 7), q = rng.nonzero(-7, 7);
            if (p == -q)
                continue;
            factors = {linear(1, p), linear(1, q)};
        }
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

}  // namespace

void add_factoring_topics(std::vector<Topic>& topics) {
    topics.push_back({"FAC.GCF",
                      5,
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
    topics.push_back({"FAC.POL",
                      5,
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
    topics.push_back({"FAC.SQR",
                      4,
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
    topics.push_back({"FAC_2.TRI",
                      5,
                      trinomial_problem,
                      {
                          "&Split the first term and the last",
                          "number: x^2 = x * x (* means times,",
                          "^2 a raised 2), and 12 = 4 * 3. For",
                          "3x^2 the brackets start with 3x and",
                          "x. If all terms share a number,",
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
    topics.push_back({"FACPOLY.CMP",
                      5,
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
