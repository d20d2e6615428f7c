// SPDX-License-Identifier: GPL-3.0-or-later
#include "course-gen/written_form.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <optional>

#include "course-gen/math_value.h"

namespace course {

namespace {

// The gcd starts from 0, which leaves the first coefficient's size unchanged, and it ignores
// signs: 6x - 9 gives 3. A polynomial without terms gives 0, so primitive refuses it.
long long content(const Poly& p) {
    long long g = 0;
    for (const auto& [e, c] : p.terms)
        g = std::gcd(g, c);
    return g;
}

// Needs at least one term.
long long last_coefficient(const Poly& p) {
    return p.terms.rbegin()->second;
}

// What the judge's tree drops: a + in front of a sum (the same as none) and a
// written * (the same as factors side by side). The course writes neither.
std::string dropped_marks_fault(const std::string& text) {
    bool starts = true;
    for (char c : text) {
        if (c == '*')
            return "a * written";
        if (c == '+' && starts)
            return "a + in front";
        if (c != ' ')
            starts = c == '(';
    }
    return "";
}

// The factors from n on (up to stop) as the course writes a monomial: a number
// (never 0, never 1 before letters), then x, then y, each with no power or one
// of 2 or more. Its powers go to e.
std::string monomial_fault(const MathTree& t, int n, int stop, Powers& e) {
    e = Powers{0, 0};
    bool number = false;
    int last_letter = -1;
    for (; n >= 0 && n != stop; n = next_child(t, n)) {
        const MathNode& f = t.nodes[n];
        if (f.kind == math_kind::NUMBER) {
            if (number || last_letter >= 0)
                return "a number after the first factor";
            number = true;
            const long long c = number_value(t, n);
            if (c == 0)
                return "a zero term";
            if (c == 1 && next_child(t, n) >= 0 && next_child(t, n) != stop)
                return "a coefficient 1 written";
            continue;
        }
        const bool power = f.kind == math_kind::POWER;
        const int letter = power ? first_child(t, n) : n;
        if (t.nodes[letter].kind != math_kind::LETTER ||
            (t.nodes[letter].value != 'x' && t.nodes[letter].value != 'y'))
            return "a factor that is not x or y";
        const int v = t.nodes[letter].value == 'x' ? 0 : 1;
        if (v <= last_letter)
            return "letters out of order";
        last_letter = v;
        e[v] = power ? static_cast<int>(exponent_of(t, next_child(t, letter))) : 1;
        if (e[v] < 2 && power)
            return "a power below 2 written";
    }
    return number || last_letter >= 0 ? "" : "an empty term";
}

// A SUM as the course writes a polynomial: terms in descending order, no like
// terms written twice.
std::string sum_fault(const MathTree& t, int sum) {
    std::optional<Powers> previous;
    for (int term = first_child(t, sum); term >= 0; term = next_child(t, term)) {
        Powers e;
        const std::string fault = monomial_fault(t, first_child(t, term), -1, e);
        if (!fault.empty())
            return fault;
        if (previous && !Descending{}(*previous, e))
            return "terms not in descending order";
        previous = e;
    }
    return "";
}

}  // namespace

// A polynomial written as the course writes it: terms in descending order, no +
// in front, no coefficient 1 before letters, x before y, no power 1, no like terms
// written twice, nothing that could be written shorter.
std::string form_fault(const std::string& bytes) {
    const Reading r(bytes);
    if (r.sides() != 1)
        return "not one expression";
    if (r.text() == "0")
        return "";  // nothing at all is written as 0
    const std::string fault = dropped_marks_fault(r.text());
    return fault.empty() ? sum_fault(r.tree(), r.side(0)) : fault;
}

// A factored answer as the judge reads it: one term, its monomial first, then
// its brackets.
Factored factored(const std::string& bytes) {
    Factored f;
    const Reading r(bytes);
    const MathTree& t = r.tree();
    const int sum = r.sides() == 1 ? r.side(0) : -1;
    const int term = sum < 0 ? -1 : first_child(t, sum);
    if (term < 0 || next_child(t, term) >= 0 || t.nodes[term].value != '+') {
        f.fault = "not a product of brackets";
        return f;
    }
    f.fault = dropped_marks_fault(r.text());
    int bracket = first_child(t, term);
    while (bracket >= 0 && t.nodes[bracket].kind != math_kind::SUM)
        bracket = next_child(t, bracket);
    if (bracket != first_child(t, term)) {
        Powers e;
        const std::string front = monomial_fault(t, first_child(t, term), bracket, e);
        if (f.fault.empty())
            f.fault = front;
        f.front = constant(1);
        for (int n = first_child(t, term); n != bracket; n = next_child(t, n))
            f.front = f.front * poly_value(t, n);
    }
    for (; bracket >= 0; bracket = next_child(t, bracket)) {
        if (t.nodes[bracket].kind != math_kind::SUM) {
            f.fault = "not a product of brackets";
            return f;
        }
        if (f.fault.empty())
            f.fault = sum_fault(t, bracket);
        f.brackets.push_back(poly_value(t, bracket));
    }
    return f;
}

// Nothing is left to take out: the coefficients share no factor and no letter is
// in every term.
bool primitive(const Poly& p) {
    // 2x + 4 fails on its content of 2; x^2 + x has content 1 but fails below, because x is in
    // both terms.
    if (content(p) != 1)
        return false;
    for (int v = 0; v < 2; ++v) {
        bool everywhere = true;
        for (const auto& [e, c] : p.terms)
            everywhere = everywhere && e[v] > 0;
        if (everywhere)
            return false;
    }
    return true;
}

namespace {

long long coefficient(const Poly& p, Powers e) {
    const auto it = p.terms.find(e);
    return it == p.terms.end() ? 0 : it->second;
}

// A bracket of no common factor factors further when it has a whole-number
// factor of the first degree: for ax^2 + bx + c (or ax^2 + bxy + cy^2) a root
// p/q with p dividing c and q dividing a. Of the first degree it never does; of
// another shape the check cannot tell, and says so.
std::string further_fault(const Poly& b) {
    int degree = 0;
    for (const auto& [e, c] : b.terms)
        degree = std::max(degree, e[0] + e[1]);
    if (degree <= 1)
        return "";
    const bool in_y = degree_in(b, 0) == 0;
    const bool two_letters = degree_in(b, 0) > 0 && degree_in(b, 1) > 0;
    const Powers squared = in_y ? Powers{0, 2} : Powers{2, 0};
    const Powers middle = two_letters ? Powers{1, 1} : in_y ? Powers{0, 1} : Powers{1, 0};
    const Powers last = two_letters ? Powers{0, 2} : Powers{0, 0};
    const long long a = coefficient(b, squared), m = coefficient(b, middle),
                    c = coefficient(b, last);
    if (degree != 2 || a == 0 || c == 0 || term_count(b) != (a != 0) + (m != 0) + (c != 0))
        return "a bracket the check cannot show to factor no further";
    for (long long q = 1; q <= std::llabs(a); ++q) {
        for (long long p = -std::llabs(c); p <= std::llabs(c); ++p) {
            if (p != 0 && a % q == 0 && c % p == 0 && a * p * p + m * p * q + c * q * q == 0)
                return "a bracket that factors further";
        }
    }
    return "";
}

}  // namespace

std::string factoring_fault(const Factored& f, const Poly& problem) {
    if (!f.fault.empty())
        return f.fault;
    Poly product = f.front;
    for (const Poly& b : f.brackets)
        product = product * b;
    if (!(product == problem))
        return "the factors do not multiply back to the problem";
    for (std::size_t k = 0; k < f.brackets.size(); ++k) {
        const Poly& b = f.brackets[k];
        if (!primitive(b) || lead(b) < 1)
            return "a bracket with a factor left to take out";
        const std::string further = further_fault(b);
        if (!further.empty())
            return further;
        if (k > 0) {
            const Poly& a = f.brackets[k - 1];
            const long long la = last_coefficient(a), lb = last_coefficient(b);
            if (la < lb || (la == lb && lead(a) < lead(b)))
                return "brackets out of order";
        }
    }
    return "";
}

}  // namespace course
