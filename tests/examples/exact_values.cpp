// SPDX-License-Identifier: GPL-3.0-or-later
#include "examples/exact_values.h"

#include <numeric>
#include <stdexcept>

namespace example_math {

// Overflow-checked integers carry the fractions, and the fractions are the coefficients of the
// polynomials. The fraction operators build their results through q, which brings them to lowest
// terms with a positive denominator, so equal fractions match field by field. Polynomial addition
// drops terms that cancel, and as_number relies on that to tell a number from an expression with
// letters.
long long add(long long a, long long b) {
    long long r;
    if (__builtin_add_overflow(a, b, &r))
        throw std::runtime_error("numbers too large");
    return r;
}

long long mul(long long a, long long b) {
    long long r;
    if (__builtin_mul_overflow(a, b, &r))
        throw std::runtime_error("numbers too large");
    return r;
}

Q q(long long n, long long d) {
    if (d == 0)
        throw std::runtime_error("division by zero");
    // The divisor takes the sign of d, which turns the denominator positive: 6 over -4 is divided
    // by -2 and gives -3/2.
    const long long g = std::gcd(n, d) * (d < 0 ? -1 : 1);
    return {n / g, d / g};
}
Q operator+(Q a, Q b) {
    return q(add(mul(a.n, b.d), mul(b.n, a.d)), mul(a.d, b.d));
}
Q operator*(Q a, Q b) {
    return q(mul(a.n, b.n), mul(a.d, b.d));
}
Q operator/(Q a, Q b) {
    // A zero b puts 0 in the denominator, which q refuses.
    return q(mul(a.n, b.d), mul(a.d, b.n));
}
bool operator==(Q a, Q b) {
    return a.n == b.n && a.d == b.d;
}
std::string text(Q a) {
    return std::to_string(a.n) + (a.d == 1 ? "" : "/" + std::to_string(a.d));
}

Poly constant(Q c) {
    return c.n == 0 ? Poly{} : Poly{{{0, 0}, c}};
}
Poly operator+(const Poly& a, const Poly& b) {
    Poly r = a;
    for (const auto& [e, c] : b) {
        const Q sum = r.count(e) ? r[e] + c : c;
        if (sum.n == 0)
            r.erase(e);
        else
            r[e] = sum;
    }
    return r;
}
Poly operator*(const Poly& a, const Poly& b) {
    Poly r;
    for (const auto& [ea, ca] : a)
        for (const auto& [eb, cb] : b)
            r = r + Poly{{{ea.first + eb.first, ea.second + eb.second}, ca * cb}};
    return r;
}
std::optional<Q> as_number(const Poly& p) {
    if (p.empty())
        return Q{};
    if (p.size() == 1 && p.count({0, 0}))
        return p.at({0, 0});
    return std::nullopt;
}

}  // namespace example_math
