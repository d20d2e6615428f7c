// Reading math text back as mathematics: the lines as a student sees them, worked
// out with polynomials or with whole numbers put in for the letters. It shares
// nothing with the generator but the polynomial arithmetic.
#pragma once

#include <cctype>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "course-gen/math_line.h"
#include "course-gen/poly.h"
#include "text/math_text.h"

namespace course {

// The reader computes in one of two ways: with polynomials, or with plain whole
// numbers with the letters given values. The second shares no arithmetic with the
// generator at all.
struct PolyAlgebra {
    using Value = Poly;
    Poly number(long long n) const { return constant(n); }
    Poly letter(char c) const { return c == 'x' ? monomial(1, 1) : monomial(1, 0, 1); }
    // An exact quotient by a plain number, or nothing.
    std::optional<Poly> quotient(const Poly& num, const Poly& den) const {
        if (term_count(den) != 1 || !den.terms.count(Powers{0, 0}))
            return std::nullopt;
        const long long d = den.terms.at(Powers{0, 0});
        Poly q;
        for (const auto& [e, v] : num.terms) {
            if (v % d != 0)
                return std::nullopt;
            q = q + monomial(v / d, e[0], e[1]);
        }
        return q;
    }
};

struct PointAlgebra {
    using Value = long long;
    long long x, y;
    long long number(long long n) const { return n; }
    long long letter(char c) const { return c == 'x' ? x : y; }
    std::optional<long long> quotient(long long num, long long den) const {
        if (den == 0 || num % den != 0)
            return std::nullopt;
        return num / den;
    }
};

template <class A>
struct Reader {
    A algebra;
    std::string s;  // fixed marks removed, markup bytes kept
    std::size_t i = 0;

    Reader(const std::string& bytes, A a) : algebra(a) {
        for (char b : bytes)
            s += static_cast<char>(static_cast<unsigned char>(b) & 0x7F);
    }
    void blanks() {
        while (i < s.size() && s[i] == ' ')
            ++i;
    }
    char peek() {
        blanks();
        return i < s.size() ? s[i] : '\0';
    }
    [[noreturn]] void fail(const char* why) const {
        throw std::runtime_error(std::string(why) + " at " + std::to_string(i) + " in " +
                                 readable(s));
    }
};

// Terms joined by + and -, up to whatever ends the sum.
template <class A>
typename A::Value read_sum(Reader<A>& r);

template <class A>
long long read_number(Reader<A>& r) {
    long long v = 0;
    if (!std::isdigit(static_cast<unsigned char>(r.peek())))
        r.fail("number expected");
    while (r.i < r.s.size() && std::isdigit(static_cast<unsigned char>(r.s[r.i]))) {
        v = v * 10 + (r.s[r.i++] - '0');
    }
    return v;
}

template <class A>
typename A::Value read_primary(Reader<A>& r) {
    const char c = r.peek();
    if (std::isdigit(static_cast<unsigned char>(c)))
        return r.algebra.number(read_number(r));
    if (c == 'x' || c == 'y') {
        ++r.i;
        return r.algebra.letter(c);
    }
    if (c == '(') {
        ++r.i;
        auto p = read_sum(r);
        if (r.peek() != ')')
            r.fail("')' expected");
        ++r.i;
        return p;
    }
    if (c == static_cast<char>(FRAC_OPEN)) {
        ++r.i;
        const auto numerator = read_sum(r);
        if (r.peek() != static_cast<char>(FRAC_MID))
            r.fail("fraction bar expected");
        ++r.i;
        const auto denominator = read_sum(r);
        if (r.peek() != static_cast<char>(FRAC_CLOSE))
            r.fail("end of fraction expected");
        ++r.i;
        const auto q = r.algebra.quotient(numerator, denominator);
        if (!q)
            r.fail("a quotient that is not whole");
        return *q;
    }
    r.fail("unexpected character");
}

template <class A>
typename A::Value read_factor(Reader<A>& r) {
    auto p = read_primary(r);
    if (r.i < r.s.size() && r.s[r.i] == static_cast<char>(EXP_OPEN)) {
        ++r.i;
        const long long n = read_number(r);
        if (r.i >= r.s.size() || r.s[r.i] != static_cast<char>(EXP_CLOSE))
            r.fail("bad power");
        ++r.i;
        auto base = p;
        p = r.algebra.number(1);
        for (long long k = 0; k < n; ++k)
            p = p * base;
    }
    return p;
}

inline bool starts_factor(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) || c == 'x' || c == 'y' || c == '(' ||
           c == static_cast<char>(FRAC_OPEN);
}

template <class A>
typename A::Value read_product(Reader<A>& r) {
    auto p = read_factor(r);
    for (;;) {
        const char c = r.peek();
        if (c == '*') {
            ++r.i;
            p = p * read_factor(r);
        } else if (starts_factor(c)) {
            p = p * read_factor(r);
        } else {
            return p;
        }
    }
}

template <class A>
typename A::Value read_sum(Reader<A>& r) {
    auto p = r.algebra.number(0);
    bool first = true;
    for (;;) {
        const char c = r.peek();
        long long sign = 1;
        if (c == '-' || c == '+') {
            sign = c == '-' ? -1 : 1;
            ++r.i;
        } else if (!first) {
            return p;
        }
        p = p + r.algebra.number(sign) * read_product(r);
        first = false;
    }
}

// The whole text as one sum; throws when anything is left after it.
template <class A>
typename A::Value read_all(const std::string& bytes, A algebra) {
    Reader<A> r(bytes, algebra);
    auto p = read_sum(r);
    if (r.peek() != '\0')
        r.fail("trailing characters");
    return p;
}

// The value of a whole text, as a polynomial; throws when it is not one.
Poly value(const std::string& bytes);
// The two texts are equal at enough points that they are the same polynomial.
bool agree_at_points(const std::string& a, const std::string& b);

// Both sides of an equation.
struct Equation {
    Poly left, right;
};
// The two sides of "left = right"; throws when the text is not one equation.
Equation equation(const std::string& bytes);
// Whether the equation holds with these values, worked out with plain numbers on
// the text itself.
bool holds(const std::string& bytes, long long x, long long y);
int degree_in(const Poly& p, int var);
// "x = 5": the letter and the number.
std::pair<char, long long> solution(const std::string& bytes);
// The bytes without their fixed marks.
std::string unmarked(const std::string& bytes);

}  // namespace course
