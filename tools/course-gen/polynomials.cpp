// SPDX-License-Identifier: GPL-3.0-or-later
// Monomials and polynomials: the topics, their steps texts, and the lines their
// problems share.
#include <string>

#include "course-gen/polynomial_problems.h"

namespace course {

// Splits polynomials into single terms, lines up the like terms of two polynomials, and puts the
// resulting lines into hint pairs. The helpers read the term map in its descending order, so their
// output follows the order in which a polynomial is written. add_polynomial_topics appends the
// seven topics, each tying a problem function to the text that explains its steps. Those texts
// teach the same rules that the Poly operators and put_poly carry out, so the wording and the
// arithmetic have to agree.
std::vector<Poly> terms_of(const Poly& p) {
    std::vector<Poly> out;
    for (const auto& [e, c] : p.terms) {
        out.push_back(monomial(c, e[0], e[1]));
    }
    return out;
}

Poly letters_of(const Poly& term) {
    // The term must not be the zero polynomial: that one has no entries, so there would be no
    // first entry to read. Only the first entry counts if there are more.
    const Powers e = term.terms.begin()->first;
    // The sign goes along with the number: -3x^2 gives x^2. A plain number such as 7 has powers 0
    // and 0 and gives the constant 1.
    return monomial(1, e[0], e[1]);
}

std::vector<MathLine> like_term_sums(const Poly& p, const Poly& q) {
    std::vector<MathLine> lines;
    // Each power collects a bit for p (1) and a bit for q (2), starting from 0. The map uses the
    // same ordering as Poly, so the sums come out with the highest power first.
    std::map<Powers, int, Descending> seen;
    for (const auto& [e, c] : p.terms)
        seen[e] |= 1;
    for (const auto& [e, c] : q.terms)
        seen[e] |= 2;
    for (const auto& [e, who] : seen) {
        // Only 3, both bits, marks a like term. For 3x^2 + 4 and 5x^2 - x, x^2 gets 3, x gets 2
        // and the plain number gets 1, so a single line is made, for x^2. This also guarantees
        // that both at() calls below find their entry.
        if (who != 3) {
            continue;
        }
        const Poly a = monomial(p.terms.at(e), e[0], e[1]);
        const Poly b = monomial(q.terms.at(e), e[0], e[1]);
        // The sum goes through add_term, so opposite terms such as 3x^2 and -3x^2 give a Poly
        // without terms, which put_poly writes as 0.
        lines.push_back(join({a, " + ", operand(b), " = ", a + b}));
    }
    return lines;
}

void hint_lines(Problem& p, const std::vector<MathLine>& lines) {
    // Three lines make the pairs (0, 1) and (2, empty). An empty list adds no hint.
    for (std::size_t i = 0; i < lines.size(); i += 2) {
        hint(p, lines[i], i + 1 < lines.size() ? lines[i + 1] : plain_line());
    }
}

void add_polynomial_topics(std::vector<Topic>& topics) {
    // The writing rules in this text are those of put_poly: a 1 is left out before a letter, x
    // comes before y, and a negative first term starts with its minus sign. A change to one needs
    // the same change in the other.
    topics.push_back({5,
                      mono_add,
                      {
                          "&Like terms have the same letters",
                          "with the same powers: 3x^2 and 5x^2",
                          "are like terms (x^2 is x with a",
                          "raised 2: x times x). To add them,",
                          "add their numbers (coefficients).",
                          "&The letters and powers do not",
                          "change: 3x^2 + 5x^2 is 8x^2, not",
                          "8x^4.",
                          "&Write the number, then the letters,",
                          "x before y (y^2x is right too).",
                          "Leave out a 1: type x^2, not 1x^2,",
                          "and -x^2 for -1x^2. A negative",
                          "answer starts with its - sign.",
                      },
                      {1, 2}});
    // The text takes x^2, then x, then the plain numbers, which is the order of Descending. Its
    // rule that a term adding up to 0 is left out matches add_term, which erases such a term.
    topics.push_back({5,
                      poly_add,
                      {
                          "&Add the like terms of the two",
                          "polynomials, one kind at a time.",
                          "Start with the highest power: the",
                          "x^2 terms (^2 is the raised 2).",
                          "&Then add the x terms: add their",
                          "numbers, keep the x.",
                          "&Then add the plain numbers.",
                          "&Write the sum with the highest",
                          "power first, down to the plain",
                          "number last (any order of the",
                          "terms is right too). A term that",
                          "adds up to 0 is left out. Leave out",
                          "a 1 in front of a letter: x, not 1x.",
                      },
                      {2, 2}});
    // Adding the opposite is also how operator- works: it multiplies the second operand by -1 and
    // adds.
    topics.push_back({5,
                      mono_sub,
                      {
                          "&To subtract a term, add its",
                          "opposite: change the sign of the",
                          "term after the minus.",
                          "&Now add the numbers in front of",
                          "the like terms, as in adding",
                          "signed numbers.",
                          "&Keep the letters and powers as",
                          "they are. Leave out a 1: write x^3",
                          "(x with a raised 3), not 1x^3. A",
                          "negative answer starts with its -",
                          "sign. Letters in any order are",
                          "right too: y^2x for xy^2.",
                      },
                      {1, 3}});
    // The sign change must reach every term of the second bracket: (x^2 + 3) - (x - 2) becomes x^2
    // + 3 - x + 2, which is x^2 - x + 5.
    topics.push_back({5,
                      poly_sub,
                      {
                          "&To subtract a polynomial, add its",
                          "opposite: change the sign of every",
                          "term in the second bracket.",
                          "&Now add the like terms, starting",
                          "with the highest power, like x^2",
                          "(^2 is the raised 2).",
                          "&Then the x terms.",
                          "&Then the plain numbers.",
                          "&Write the difference with the",
                          "highest power first (any order of",
                          "the terms is right too). Leave out",
                          "a term that adds up to 0, and a 1",
                          "in front of a letter.",
                      },
                      {2, 2}});
    // Multiplying numbers and adding powers is what operator* does for a pair of terms. The power
    // 1 needs its own sentence because put_letters leaves it out, so a student sees x and has to
    // count it as 1.
    topics.push_back({5,
                      mono_mul,
                      {
                          "&Multiply the numbers in front",
                          "(the coefficients), with their",
                          "signs: 7 * 8 = 56 (* means times).",
                          "&Letters that are the same: add",
                          "their powers, the raised numbers:",
                          "x^2 times x^5 is x^7 (^ marks the",
                          "raised number). A letter with no",
                          "power has power 1.",
                          "&Write the number, then the letters",
                          "in a b c order: 6x^3y^2, not",
                          "6y^2x^3 (the other order is right",
                          "too). Leave out a power of 1.",
                      },
                      {0, 1}});
    // The text counts three terms in the bracket. It has no step for adding like terms because one
    // factor is a single term: -2x times x^2 - 3x + 4 gives -2x^3, 6x^2 and -8x, whose powers all
    // differ.
    topics.push_back({5,
                      polymon_mul,
                      {
                          "&Multiply the term in front by the",
                          "first term in the bracket: multiply",
                          "the numbers and add the powers.",
                          "&Then by the second term. Watch the",
                          "signs: a minus times a minus is a",
                          "plus.",
                          "&Then by the third term.",
                          "&Write the terms you found, highest",
                          "power first, each with its sign.",
                          "Any order of the terms is right",
                          "too.",
                      },
                      {3, 3}});
    // Here products can share a power, so an adding step follows. (x + 2)(x + 3) gives x^2, 3x, 2x
    // and 6, so only the x terms join, to 5x. With three terms in the second bracket, as in (x +
    // 1)(x^2 + 2x + 3), both the x^2 terms and the x terms join.
    topics.push_back({5,
                      poly_mul,
                      {
                          "&Multiply the first term of the",
                          "first bracket by every term of",
                          "the second bracket.",
                          "&Then multiply the second term of",
                          "the first bracket by every term of",
                          "the second bracket.",
                          "&Add the like terms: the x terms,",
                          "and the x^2 terms (x with a raised",
                          "2) when the second bracket has",
                          "three terms.",
                          "&Write the product with the highest",
                          "power first and the plain number",
                          "last. Any order of the terms is",
                          "right too.",
                      },
                      {0, 1}});
}

}  // namespace course
