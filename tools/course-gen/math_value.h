// SPDX-License-Identifier: GPL-3.0-or-later
// The course's lines worked out as mathematics, from the reading the judge makes
// of them (text/math_reader.h): the verifier evaluates the judge's tree, so what
// it checks is what the program reads. It shares nothing with the generator but
// the polynomial arithmetic.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "course-gen/poly.h"
#include "text/math_reader.h"

namespace course {

// A text as the judge reads it (fixed marks dropped); throws when the judge
// cannot read it as mathematics.
class Reading {
  public:
    explicit Reading(const std::string& bytes);
    Reading(const Reading&) = delete;
    Reading& operator=(const Reading&) = delete;

    const MathTree& tree() const { return *tree_; }
    const std::string& text() const { return text_; }
    // The sides of its = signs, or the one expression it is.
    int sides() const;
    int side(int k) const;  // the SUM of side k

  private:
    std::string text_;
    std::unique_ptr<MathTree> tree_;
};

// A node's children as a list: next(k) after first().
inline int first_child(const MathTree& t, int n) {
    return t.nodes[n].first;
}
inline int next_child(const MathTree& t, int n) {
    return t.nodes[n].next;
}
// A NUMBER node's whole number; throws for one the course does not write
// (a decimal point, more digits than a long long holds).
long long number_value(const MathTree& t, int n);

// The exponent of a power (its SUM): a plain whole number, as the course writes
// it; throws for any other.
long long exponent_of(const MathTree& t, int sum);

// The value of a node (a SUM, a TERM or a factor), as a polynomial.
Poly poly_value(const MathTree& t, int n);

// The value of a whole text, as a polynomial; throws when it is not one
// expression.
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
