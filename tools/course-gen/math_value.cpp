// SPDX-License-Identifier: GPL-3.0-or-later
#include "course-gen/math_value.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "course-gen/math_line.h"

namespace course {

namespace {

using namespace math_kind;

// Powers beyond these are none the course writes; a bound keeps a stray
// exponent from working for ever.
constexpr long long MAX_POWER = 16;

// Whole numbers at a point, wide enough for the course's powers of 13; a value
// beyond even that is said, never wrapped.
__extension__ using Wide = __int128;

[[noreturn]] void fail(const std::string& why, const MathTree& t) {
    throw std::runtime_error(why + " in " + readable(t.text));
}

// The reader computes in one of two ways: with polynomials, or with plain whole
// numbers with the letters given values. The second shares no arithmetic with the
// generator at all.
struct PolyAlgebra {
    using Value = Poly;
    Poly number(long long n) const { return constant(n); }
    Poly letter(char c) const { return c == 'x' ? monomial(1, 1) : monomial(1, 0, 1); }
    Poly add(const Poly& a, const Poly& b) const { return a + b; }
    Poly times(const Poly& a, const Poly& b) const { return a * b; }
    // An exact quotient by a plain number, or nothing.
    std::optional<Poly> quotient(const Poly& num, const Poly& den) const {
        // The divisor must be a single term without letters, so 6x over 3 can go on but 6x over x
        // gives nothing.
        if (term_count(den) != 1 || !den.terms.count(Powers{0, 0}))
            return std::nullopt;
        const long long d = den.terms.at(Powers{0, 0});
        Poly q;
        for (const auto& [e, v] : num.terms) {
            // Each coefficient has to divide on its own: 6x + 4 over 2 gives 3x + 2, while 6x + 3
            // over 2 gives nothing.
            if (v % d != 0)
                return std::nullopt;
            q = q + monomial(v / d, e[0], e[1]);
        }
        return q;
    }
};

struct PointAlgebra {
    using Value = Wide;
    long long x, y;
    Wide number(long long n) const { return n; }
    Wide letter(char c) const { return c == 'x' ? x : y; }
    Wide add(Wide a, Wide b) const {
        Wide r;
        if (__builtin_add_overflow(a, b, &r))
            throw std::runtime_error("a number too large to work out");
        return r;
    }
    Wide times(Wide a, Wide b) const {
        Wide r;
        if (__builtin_mul_overflow(a, b, &r))
            throw std::runtime_error("a number too large to work out");
        return r;
    }
    // Looser than the polynomial quotient, since only the values at this point must divide: x over
    // 2 is 1 at x = 2, yet PolyAlgebra refuses it. Zero is tested first because the remainder by
    // zero is undefined.
    std::optional<Wide> quotient(Wide num, Wide den) const {
        if (den == 0 || num % den != 0)
            return std::nullopt;
        return num / den;
    }
};

// Works out node n by recursion over its children, with all arithmetic left to the algebra a. It
// accepts a SUM, a TERM or a factor; the node that holds the sides of a line ends in the default
// case and throws.
template <class A>
typename A::Value eval(const MathTree& t, int n, const A& a) {
    const MathNode& node = t.nodes[n];
    switch (node.kind) {
        case SUM: {
            auto v = a.number(0);
            for (int c = first_child(t, n); c >= 0; c = next_child(t, c))
                v = a.add(v, eval(t, c, a));
            return v;
        }
        case TERM: {
            // The sign belongs to the whole term, so it starts the product. A minus term holding
            // the power x^{2} is -9 at x = 3, not 9.
            auto v = a.number(node.value == '-' ? -1 : 1);
            for (int c = first_child(t, n); c >= 0; c = next_child(t, c))
                v = a.times(v, eval(t, c, a));
            return v;
        }
        case NUMBER:
            return a.number(number_value(t, n));
        case LETTER:
            // Must come before letter(), which takes everything other than x for y.
            if (node.value != 'x' && node.value != 'y')
                fail(std::string("the letter ") + static_cast<char>(node.value), t);
            return a.letter(static_cast<char>(node.value));
        case POWER: {
            // The base is the first child and the exponent's SUM is its sibling. The base is
            // worked out once and multiplied in k times, so an exponent of 0 gives 1 whatever the
            // base.
            const int base = first_child(t, n);
            const auto b = eval(t, base, a);
            auto v = a.number(1);
            for (long long k = exponent_of(t, next_child(t, base)); k > 0; --k)
                v = a.times(v, b);
            return v;
        }
        case FRACTION: {
            const int top = first_child(t, n);
            const auto q = a.quotient(eval(t, top, a), eval(t, next_child(t, top), a));
            if (!q)
                fail("a quotient that is not whole", t);
            return *q;
        }
        default:
            fail("a line where an expression should be", t);
    }
}

// Points at which two texts are compared as numbers: enough that polynomials of
// the course's small degrees that agree at all of them are the same.
constexpr PointAlgebra POINTS[] = {{2, 3}, {-3, 5}, {7, -2}, {-5, -7}, {11, 13}, {0, 1}, {1, 0}};

// The one expression of a text.
int expression(const Reading& r) {
    if (r.sides() != 1)
        fail("not one expression", r.tree());
    return r.side(0);
}

}  // namespace

// The marks go before the judge reads, so an answer line and a plain line with the same characters
// read alike. A Reading that exists has been read successfully, because failure throws here.
Reading::Reading(const std::string& bytes)
    : text_(unmarked(bytes)), tree_(std::make_unique<MathTree>()) {
    if (!read_math_line(text_.c_str(), tree_.get()))
        throw std::runtime_error("the judge does not read " + readable(text_));
}

// Node 0 is the whole line and its children are the sides. A negative index ends the chain of
// siblings.
int Reading::sides() const {
    int count = 0;
    for (int c = first_child(*tree_, 0); c >= 0; c = next_child(*tree_, c))
        ++count;
    return count;
}

// Gives a negative index when there is no side k. Callers compare sides() first, since eval would
// use the result directly as an index into the nodes.
int Reading::side(int k) const {
    int c = first_child(*tree_, 0);
    for (; k > 0 && c >= 0; --k)
        c = next_child(*tree_, c);
    return c;
}

long long number_value(const MathTree& t, int n) {
    long long v = 0;
    for (int k = 0; k < t.nodes[n].length; ++k) {
        const char c = t.text[t.nodes[n].start + k];
        // Tested before the digit is added: v may be at most 99,999,999 here, so the largest
        // result is 999,999,999 and one more digit throws. A decimal point fails the digit test.
        if (c < '0' || c > '9' || v > 99'999'999)
            fail("a number the course does not write", t);
        v = v * 10 + (c - '0');
    }
    return v;
}

// Accepts just one plus term holding one NUMBER: x^{2} passes, while x^{-2}, x^{1+1} and x^{y}
// throw. The test for n < 0 stands first so that the later ones never index a node that is not
// there.
long long exponent_of(const MathTree& t, int sum) {
    const int term = first_child(t, sum);
    const int n = term < 0 ? -1 : first_child(t, term);
    if (n < 0 || next_child(t, term) >= 0 || next_child(t, n) >= 0 || t.nodes[n].kind != NUMBER ||
        t.nodes[term].value != '+')
        fail("an exponent that is not a whole number", t);
    const long long e = number_value(t, n);
    if (e > MAX_POWER)
        fail("a power too high to work out", t);
    return e;
}

Poly poly_value(const MathTree& t, int n) {
    return eval(t, n, PolyAlgebra{});
}

Poly value(const std::string& bytes) {
    const Reading r(bytes);
    return poly_value(r.tree(), expression(r));
}

// Each text is read once and then worked out at every point until one differs. A text that is not
// a single expression, or a quotient that is not whole at some point, throws instead of giving
// false.
bool agree_at_points(const std::string& a, const std::string& b) {
    const Reading ra(a), rb(b);
    const int ea = expression(ra), eb = expression(rb);
    for (const PointAlgebra& at : POINTS) {
        if (eval(ra.tree(), ea, at) != eval(rb.tree(), eb, at))
            return false;
    }
    return true;
}

Equation equation(const std::string& bytes) {
    const Reading r(bytes);
    if (r.sides() != 2)
        fail("not one equation", r.tree());
    return {poly_value(r.tree(), r.side(0)), poly_value(r.tree(), r.side(1))};
}

bool holds(const std::string& bytes, long long x, long long y) {
    const Reading r(bytes);
    // Unlike equation(), a text without exactly two sides is simply false here. Text the judge
    // cannot read still throws, from Reading.
    if (r.sides() != 2)
        return false;
    const PointAlgebra at{x, y};
    return eval(r.tree(), r.side(0), at) == eval(r.tree(), r.side(1), at);
}

// var is the index into Powers: 0 for x, 1 for y. A polynomial without that letter, or with no
// terms, gives 0.
int degree_in(const Poly& p, int var) {
    int d = 0;
    for (const auto& [e, c] : p.terms)
        d = std::max(d, e[var]);
    return d;
}

std::pair<char, long long> solution(const std::string& bytes) {
    const Equation e = equation(bytes);
    // The left side must be one term with coefficient 1 and the right side free of letters: 2x =
    // 10 and x = y both throw. Checking the term count first also makes the later begin() valid.
    if (term_count(e.left) != 1 || lead(e.left) != 1 ||
        degree_in(e.right, 0) + degree_in(e.right, 1))
        throw std::runtime_error("not a solution: " + readable(bytes));
    const Powers pw = e.left.terms.begin()->first;
    // Powers adding up to 1 leave exactly one letter, to the first power; x^{2}, xy and a bare 1
    // are turned away.
    if (pw[0] + pw[1] != 1)
        throw std::runtime_error("not a solution: " + readable(bytes));
    // A right side of zero can have no terms at all, so x = 0 needs its own case before begin() is
    // used.
    return {pw[0] == 1 ? 'x' : 'y', e.right.terms.empty() ? 0 : e.right.terms.begin()->second};
}

// Markup bytes are below 32 and pass through the mask unchanged, so exponents and fractions keep
// their structure for the judge.
std::string unmarked(const std::string& bytes) {
    std::string out;
    for (char b : bytes)
        out += static_cast<char>(static_cast<unsigned char>(b) & 0x7F);
    return out;
}

}  // namespace course
