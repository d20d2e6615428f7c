// SPDX-License-Identifier: GPL-3.0-or-later
#include "examples/line_reader.h"

#include <stdexcept>

#include "text/math_text.h"

namespace example_math {

namespace {

// Sums, products (written out, by juxtaposition, or "of" a percent), powers,
// percents, brackets and fractions. A value for x may be given.
struct Reader {
    std::string s;
    std::optional<Q> x;
    // The next unread character, shared by all the methods: each one starts here and leaves it
    // just past what it took.
    std::size_t i = 0;

    // Moves i over blanks but not over the character it returns, so a caller takes that character
    // with ++i. The end of the line reads as '\0'.
    char peek() {
        while (i < s.size() && s[i] == ' ')
            ++i;
        return i < s.size() ? s[i] : '\0';
    }
    void expect(char c, const char* what) {
        if (peek() != c)
            throw std::runtime_error(std::string(what) + " expected in " + s);
        ++i;
    }
    // The blank after the word is part of the match, and i stays at the word when it does not
    // match.
    bool word(const char* w) {
        const std::string w_s = std::string(w) + " ";
        if (peek() != w[0] || s.compare(i, w_s.size(), w_s) != 0)
            return false;
        i += w_s.size();
        return true;
    }
    // Digits after the point go into the same integer while d grows tenfold for each: 0.07 becomes
    // 7 over 100, and 2.50 becomes 250 over 100, which q reduces to 5/2.
    Poly number() {
        long long n = 0, d = 1;
        for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i)
            n = add(mul(n, 10), s[i] - '0');
        if (i < s.size() && s[i] == '.')
            for (++i; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i) {
                n = add(mul(n, 10), s[i] - '0');
                d = mul(d, 10);
            }
        return constant(q(n, d));
    }
    Poly primary() {
        const char c = peek();
        if (std::isdigit(static_cast<unsigned char>(c)))
            return number();
        // Taken before it is known to be readable, which is why the error at the end quotes from i
        // - 1.
        ++i;
        if (c == 'x')
            return x ? constant(*x) : Poly{{{1, 0}, q(1)}};
        if (c == 'y')
            return Poly{{{0, 1}, q(1)}};
        if (c == '(') {
            Poly p = sum();
            expect(')', "')'");
            return p;
        }
        if (c == static_cast<char>(FRAC_OPEN)) {
            const Poly top = sum();
            expect(static_cast<char>(FRAC_MID), "fraction bar");
            // Only a number can be divided by here, so the part below the bar may hold x only if x
            // has a value or cancels out.
            const std::optional<Q> bottom = as_number(sum());
            expect(static_cast<char>(FRAC_CLOSE), "end of fraction");
            if (!bottom)
                throw std::runtime_error("a letter below a fraction bar in " + s);
            return top * constant(q(1) / *bottom);
        }
        throw std::runtime_error("cannot read " + s.substr(i - 1) + " in " + s);
    }
    Poly factor() {
        Poly p = primary();
        // Looks at s[i] without skipping blanks, so an exponent must stand directly after its
        // base. An exponent of 0 leaves the 1 that the loop starts from.
        if (i < s.size() && s[i] == static_cast<char>(EXP_OPEN)) {
            ++i;
            const std::optional<Q> n = as_number(number());
            expect(static_cast<char>(EXP_CLOSE), "end of exponent");
            const Poly base = p;
            p = constant(q(1));
            for (long long k = 0; k < n->n; ++k)
                p = p * base;
        }
        if (peek() == '%') {
            ++i;
            p = p * constant(q(1, 100));
        }
        return p;
    }
    // Multiplies factors until something follows that cannot start one. A sign is such a thing, so
    // "2x - 3" stops after 2x and the minus is left to sum.
    Poly product() {
        Poly p = factor();
        for (;;) {
            const char c = peek();
            if (c == '*') {
                ++i;
                p = p * factor();
            } else if (word("of")) {
                p = p * factor();
            } else if (std::isdigit(static_cast<unsigned char>(c)) || c == 'x' || c == 'y' ||
                       c == '(' || c == static_cast<char>(FRAC_OPEN)) {
                p = p * factor();
            } else {
                return p;
            }
        }
    }
    // The first term may go without a sign; a later one needs it, and anything else, such as a
    // closing bracket, ends the sum for the caller to deal with. Each term takes one sign at most:
    // "3 + -4" throws, "3 + (-4)" reads as -1.
    Poly sum() {
        Poly p;
        bool first = true;
        for (;;) {
            const char c = peek();
            if (c != '+' && c != '-' && !first)
                return p;
            const bool minus = c == '-';
            if (c == '+' || c == '-')
                ++i;
            // The sign applies to the finished product, so powers bind tighter: minus x squared at
            // x = -3 is -9.
            p = p + constant(q(minus ? -1 : 1)) * product();
            first = false;
        }
    }
};

}  // namespace

std::string plain(const std::string& bytes) {
    std::string s;
    for (char b : bytes)
        s += static_cast<char>(static_cast<unsigned char>(b) & 0x7F);
    return s;
}

Poly value(const std::string& s, std::optional<Q> x) {
    Reader r{s, x};
    Poly p = r.sum();
    // The sum stops quietly at what it cannot continue with, so "3)" would pass as 3 without this
    // check.
    if (r.peek() != '\0')
        throw std::runtime_error("cannot read " + s.substr(r.i) + " in " + s);
    return p;
}

Q number_value(const std::string& s, std::optional<Q> x) {
    const std::optional<Q> v = as_number(value(s, x));
    if (!v)
        throw std::runtime_error(s + " is not a number");
    return *v;
}

Relation split(const std::string& s) {
    // Exactly one relation sign is allowed, so "<=" is refused as two. The sides keep their
    // blanks, which peek skips later.
    const std::size_t at = s.find_first_of("=<>");
    if (at == std::string::npos || s.find_first_of("=<>", at + 1) != std::string::npos)
        throw std::runtime_error("not one relation: " + s);
    return {s.substr(0, at), s[at], s.substr(at + 1)};
}

}  // namespace example_math
