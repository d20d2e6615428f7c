// SPDX-License-Identifier: GPL-3.0-or-later
// Factoring: the greatest common factor, and taking it out.
#include <numeric>
#include <string>
#include <vector>

#include "course-gen/factoring_problems.h"

namespace course {

namespace {

// The greatest common factor and what is left after taking it out, drawn by tier:
// the rest never has a common factor of its own and starts with a plus.
struct Split {
    Poly gcf, rest;
};

// Signs do not matter, and starting from 0 works because gcd(0, c) is |c|. 6 and -9 give 3; a
// polynomial without terms gives 0.
long long content(const Poly& p) {
    long long g = 0;
    for (const auto& [e, c] : p.terms)
        g = std::gcd(g, c);
    return g;
}

bool is_square(long long n) {
    if (n < 0)
        return false;
    long long r = 0;
    while (r * r < n)
        ++r;
    return r * r == n;
}

// ax^2 + bx + c splits into whole-number brackets exactly when b^2 - 4ac is a
// square; a rest of the first degree never does.
bool splits(const Poly& rest) {
    auto coefficient = [&](int power) {
        const auto it = rest.terms.find(Powers{power, 0});
        return it == rest.terms.end() ? 0 : it->second;
    };
    if (rest.terms.begin()->first != Powers{2, 0})
        return false;
    return is_square(coefficient(1) * coefficient(1) - 4 * coefficient(2) * coefficient(0));
}

// What the rest of a tier may be when the answer is to be factored fully: every
// rest the tier's ranges give that has no common factor and does not split. One
// is picked, so that no draw is wasted and none is made again.
std::vector<Poly> whole_rests(int tier) {
    std::vector<Poly> rests;
    auto keep = [&rests](const Poly& rest) {
        if (content(rest) == 1 && !splits(rest))
            rests.push_back(rest);
    };
    for (int c = -9; c <= 9; ++c) {
        if (c == 0)
            continue;
        if (tier == 2) {
            for (int a = 1; a <= 6; ++a)
                for (int power = 1; power <= 2; ++power)
                    keep(monomial(a, power) + constant(c));
        } else if (c >= -7 && c <= 7) {
            for (int a = 1; a <= 4; ++a)
                for (int b = -6; b <= 6; ++b)
                    if (b != 0)
                        keep(monomial(a, 2) + linear(b, c));
        }
    }
    return rests;
}

// whole_rest: the rest does not factor further (the answer is to be fully
// factored), which only the tiers of a second-degree rest can miss.
Split draw_split(Rng& rng, int tier, bool whole_rest) {
    for (Redraws redraws("draw_split");; redraws.next()) {
        Split s;
        switch (tier) {
            case 0: {
                s.gcf = constant(rng.range(2, 9));
                const int b = rng.range(1, 9), a = rng.range(1, 9);
                s.rest = linear(a, b);
                break;
            }
            case 1: {
                s.gcf = monomial(rng.range(2, 7), 1);
                const int b = rng.nonzero(-9, 9), a = rng.range(1, 9);
                s.rest = linear(a, b);
                break;
            }
            case 2: {
                const int power = rng.range(2, 3), c = rng.range(2, 9);
                s.gcf = monomial(c, power);
                if (whole_rest) {
                    s.rest = rng.pick(whole_rests(2));
                    break;
                }
                const int k = rng.nonzero(-9, 9), rest_power = rng.range(1, 2), a = rng.range(1, 6);
                s.rest = monomial(a, rest_power) + constant(k);
                break;
            }
            case 3: {
                const int py = rng.range(1, 2), px = rng.range(1, 2), c = rng.range(2, 6);
                s.gcf = monomial(c, px, py);
                const int b = rng.nonzero(-5, 5), a = rng.range(1, 5);
                s.rest = monomial(a, 1) + monomial(b, 0, 1);
                break;
            }
            default: {
                const int power = rng.range(1, 2), c = rng.range(2, 5);
                s.gcf = monomial(c, power);
                if (whole_rest) {
                    s.rest = rng.pick(whole_rests(4));
                    break;
                }
                const int k = rng.nonzero(-7, 7), b = rng.nonzero(-6, 6), a = rng.range(1, 4);
                s.rest = monomial(a, 2) + linear(b, k);
            }
        }
        if (content(s.rest) == 1) {
            return s;
        }
    }
}

// Signs are dropped: 12x^2 - 18x gives "12 and 18". p needs at least one term, since c[0] is read
// without a test.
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

}  // namespace

Problem gcf_problem(Rng& rng, int tier) {
    const Split s = draw_split(rng, tier, false);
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
    const Split s = draw_split(rng, tier, true);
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

}  // namespace course
