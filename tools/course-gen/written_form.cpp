/*
 * Judges how an answer is written as well as what it is worth. form_fault walks the text term by
 * term, since a parsed polynomial would no longer show a stray +, a written 1 or the order of
 * terms. factored cuts a product into its front and brackets, checks their form and keeps both
 * values and fault; factoring_fault takes that result and tests the product, the brackets and
 * their order. An empty string means no fault.
 */
#include "course-gen/written_form.h"

#include <numeric>

#include "course-gen/math_reader.h"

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

}  // namespace

// A polynomial written as the course writes it: terms in descending order, no +
// in front, no coefficient 1 before letters, x before y, no power 1, no like terms
// written twice, nothing that could be written shorter.
std::string form_fault(const std::string& bytes) {
    Reader<PolyAlgebra> r(bytes, PolyAlgebra{});
    if (r.s == "0") {
        return "";  // nothing at all is written as 0
    }
    std::optional<Powers> previous;
    bool first = true;
    while (r.peek() != '\0') {
        char c = r.peek();
        if (c == '+' && first)
            return "a + in front";
        // A minus may open the text, but later terms must have a sign. This and the empty-term
        // test below also stop the scan at a character that belongs to no term, so the loop cannot
        // stand still.
        if (c == '+' || c == '-')
            ++r.i;
        else if (!first)
            return "terms without a sign between them";
        Powers e{0, 0};
        bool number = false;
        long long coefficient = 1;
        if (std::isdigit(static_cast<unsigned char>(r.peek()))) {
            coefficient = read_number(r);
            number = true;
            if (coefficient == 0)
                return "a zero term";
        }
        // Starts below both letter numbers, so that either letter may come first. Since an equal
        // number is refused too, "xx" fails just as "yx" does.
        int last_letter = -1;
        while (r.peek() == 'x' || r.peek() == 'y') {
            const int v = r.s[r.i++] == 'x' ? 0 : 1;
            if (v <= last_letter)
                return "letters out of order";
            last_letter = v;
            e[v] = 1;
            if (r.i < r.s.size() && r.s[r.i] == static_cast<char>(EXP_OPEN)) {
                ++r.i;
                e[v] = static_cast<int>(read_number(r));
                if (e[v] < 2)
                    return "a power below 2 written";
                // Steps over the byte that closes the power.
                ++r.i;
            }
        }
        if (!number && last_letter < 0)
            return "an empty term";
        if (number && coefficient == 1 && last_letter >= 0)
            return "a coefficient 1 written";
        // Two terms with equal powers are not in descending order either, so this also catches
        // like terms such as 3x + 2x.
        if (previous && !Descending{}(*previous, e))
            return "terms not in descending order";
        previous = e;
        first = false;
    }
    return first ? "no terms" : "";
}

// "3x(x+2)(x-5)" gives the front 3x and two brackets. Without a front the value stays 1; without a
// bracket the whole text is the front and the loop does not run.
Factored factored(const std::string& bytes) {
    Factored f;
    const std::string stripped = unmarked(bytes);
    const std::size_t open = stripped.find('(');
    const std::string front = stripped.substr(0, open);
    if (!front.empty()) {
        f.fault = form_fault(front);
        f.front = value(front);
        if (term_count(f.front) != 1 || lead(f.front) < 1)
            f.fault = "the front is not a monomial";
    }
    std::size_t at = open;
    while (at != std::string::npos && at < stripped.size()) {
        const std::size_t close = stripped.find(')', at);
        // The next bracket must open right where the last one closed, so "(x+2)y" stops here at
        // the y.
        if (stripped[at] != '(' || close == std::string::npos) {
            f.fault = "not a product of brackets";
            return f;
        }
        const std::string inside = stripped.substr(at + 1, close - at - 1);
        if (f.fault.empty())
            f.fault = form_fault(inside);
        f.brackets.push_back(value(inside));
        at = close + 1;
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

std::string factoring_fault(const Factored& f, const Poly& problem, bool linear_only) {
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
        // The degrees in x and y add up to 2 for x + y as well, so the terms are looked at one by
        // one: x + y passes, x^2 - 9 does not.
        if (linear_only && degree_in(b, 0) + degree_in(b, 1) > 1 && term_count(b) > 1) {
            for (const auto& [e, c] : b.terms)
                if (e[0] + e[1] > 1)
                    return "a bracket that factors further";
        }
        // Neighbours are compared by last coefficient, the larger first: 3 before -2 passes, -2
        // before 3 fails. On a tie the larger leading coefficient comes first.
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
