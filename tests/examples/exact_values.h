// SPDX-License-Identifier: GPL-3.0-or-later
// Exact arithmetic for working the example disk's problems out again: fractions
// in lowest terms, and polynomials in x and y with fraction coefficients. A
// product or sum that overflows throws: the numbers of the disk are small, so
// it means a line was misread.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

namespace example_math {

long long mul(long long a, long long b);
long long add(long long a, long long b);

struct Q {
    long long n = 0, d = 1;  // lowest terms, d > 0
};
Q q(long long n, long long d = 1);
Q operator+(Q a, Q b);
Q operator*(Q a, Q b);
Q operator/(Q a, Q b);
bool operator==(Q a, Q b);
std::string text(Q a);

// Polynomials in x and y: (power of x, power of y) to a coefficient, no zeros.
using Poly = std::map<std::pair<int, int>, Q>;

Poly constant(Q c);
Poly operator+(const Poly& a, const Poly& b);
Poly operator*(const Poly& a, const Poly& b);
// The polynomial's value when it is a number.
std::optional<Q> as_number(const Poly& p);

}  // namespace example_math
