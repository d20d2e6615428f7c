// SPDX-License-Identifier: GPL-3.0-or-later
// Polynomials in x and y with whole-number coefficients: the exact arithmetic the
// generator builds its problems from.
#pragma once

#include <array>
#include <map>
#include <string>

#include "course-gen/math_line.h"

namespace course {

using Powers = std::array<int, 2>;  // powers of x and of y

// Terms in the order a student writes them: descending powers of x, then of y.
struct Descending {
    bool operator()(const Powers& a, const Powers& b) const {
        return a[0] != b[0] ? a[0] > b[0] : a[1] > b[1];
    }
};

struct Poly {
    std::map<Powers, long long, Descending> terms;  // no zero coefficients
};

Poly constant(long long c);
Poly monomial(long long c, int px, int py = 0);  // c x^px y^py
Poly linear(long long a, long long b);           // ax + b
Poly operator+(const Poly& p, const Poly& q);
Poly operator-(const Poly& p, const Poly& q);
Poly operator*(const Poly& p, const Poly& q);
bool operator==(const Poly& p, const Poly& q);
int term_count(const Poly& p);
long long lead(const Poly& p);  // the first term's coefficient, as written; 0 for none

// How a polynomial is written: terms in descending order, a coefficient 1 left out,
// the power 1 left out, x before y. typed: the student types it (in an answer line).
void put_poly(MathLine& line, const Poly& p, bool typed = false);
// The same inside brackets, as a factor or an operand.
void put_bracket(MathLine& line, const Poly& p, bool typed = false);

// The polynomial as plain text with ^ for powers, for messages.
std::string text(const Poly& p);

}  // namespace course
