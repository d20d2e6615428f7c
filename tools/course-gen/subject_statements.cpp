// SPDX-License-Identifier: GPL-3.0-or-later
// The statements of the signed-number, factoring and equation topics.
#include <cstdlib>
#include <numeric>

#include "course-gen/statement_context.h"
#include "course-gen/written_form.h"

namespace course::statement {

// Lines about the signs of the numbers of a signed-number problem.
std::string signs_fault(const Context& c, const std::string& s) {
    // The signs are read from the problem's own numbers: "30 + (-38)" gives 30 and -38, so one is
    // negative and the signs differ. Zero counts as not negative.
    const std::vector<long long> n = numbers_of(c.problem);
    int negative = 0;
    for (long long v : n)
        negative += v < 0;
    const bool same_signs = negative == 0 || negative == static_cast<int>(n.size());
    Match m;
    // "ame" is found in "Same" and "same" alike, and in neither wording for different signs.
    if (is(s, "(?:[Ss]ame signs|[Dd]ifferent signs|Signs differ)(?: so(?: add)?)?", m))
        return fault_if((s.find("ame") != std::string::npos) != same_signs, "wrong signs", s);
    // The line speaks of two numbers, so "negative" needs a count of exactly 2 and "positive" a
    // count of 0.
    if (is(s, "both are (negative|positive)", m))
        return fault_if(negative != (m[1] == "negative" ? 2 : 0), "wrong signs", s);
    if (is(s, "so (add|subtract) the sizes", m))
        return fault_if((m[1] == "add") != same_signs, "wrong rule for the signs", s);
    // An answer of 0 counts as positive here, since the test is for less than 0.
    if (is(s, "(?:so it is |so )(positive|negative)", m))
        return fault_if((m[1] == "negative") != (answer_number(c) < 0), "wrong sign", s);
    if (is(s, "so the sum is (-?[0-9]+)", m))
        return fault_if(number(m[1]) != answer_number(c), "wrong sum", s);
    if (is(s, "([0-9]+) minus signs?", m))
        return fault_if(number(m[1]) != negative, "wrong count of minus signs", s);
    // Both halves have to hold: the count of minus signs is odd or even as stated, and the answer
    // has the stated sign. With (-2)(-3)(-4) the count is 3 and the answer -24, so "odd so
    // negative" passes.
    if (is(s, "(odd|even) so (negative|positive)", m))
        return fault_if((m[1] == "odd") != (negative % 2 == 1) ||
                            (m[2] == "negative") != (answer_number(c) < 0),
                        "wrong sign rule", s);
    if (is(s, "the sign of (-?[0-9]+) wins", m)) {
        long long biggest = 0;
        // The number is kept with its sign while sizes are compared: of 30 and -38 it is -38, and
        // the answer -8 is negative as well. On equal sizes the earlier number stays.
        for (long long v : n)
            biggest = std::llabs(v) > std::llabs(biggest) ? v : biggest;
        return fault_if(number(m[1]) != biggest || (biggest < 0) != (answer_number(c) < 0),
                        "the wrong sign wins", s);
    }
    return "?";
}

// Lines about factors: the gcf, its powers, the numbers of a trinomial.
std::string factor_fault(const Context& c, const std::string& s) {
    Match m;
    // The numbers listed have to be the sizes of the problem's coefficients, in the order of the
    // polynomial's terms; the "share" part is optional. The gcd can start from 0 because gcd(0, v)
    // is the size of v: with 12 and -18 it goes 0, 12, 6.
    if (c.f.topic == 12 && is(s, "([0-9]+(?: and [0-9]+)+)(?: share ([0-9]+))?", m)) {
        std::vector<long long> sizes, listed = numbers_of(m[1].str());
        long long g = 0;
        for (const auto& [e, v] : value(c.problem).terms) {
            sizes.push_back(std::llabs(v));
            g = std::gcd(g, v);
        }
        return fault_if(sizes != listed || (m[2].matched && number(m[2]) != g),
                        "not the problem's numbers", s);
    }
    if (is(s, "all divide by ([0-9]+)", m))
        return fault_if(number(m[1]) != lead(gcf(c)), "not the greatest common number", s);
    if (is(s, "lowest power ([xy])(?:\x01([0-9]+)\x02)?|no ([xy]) in every term", m)) {
        // The letter is in group 1 for "lowest power" and in group 3 for "no ... in every term".
        // The power is 0 for the second form, the number between the two control bytes if there is
        // one, and otherwise 1.
        const int var = (m[1].matched ? m[1] : m[3]).str() == "x" ? 0 : 1;
        const int power = m[3].matched ? 0 : m[2].matched ? static_cast<int>(number(m[2])) : 1;
        return fault_if(gcf(c).terms.begin()->first[var] != power, "wrong lowest power", s);
    }
    if (is(s, "GCF = (.+)", m))
        return fault_if(!(value(m[1].str()) == gcf(c)), "not the gcf", s);
    // The quotient is checked by multiplying back: with a common factor of 6x, "12x gives 2" holds
    // because 2 * 6x = 12x.
    if (is(s, "(.+) gives (.+)", m))
        return fault_if(!(value(m[1].str()) == value(m[2].str()) * gcf(c)), "wrong quotient", s);
    if (is(s, "take out ([0-9]+) first", m))
        return fault_if(number(m[1]) != lead(gcf(c)), "not the common number", s);
    // The brackets are multiplied out without the common factor in front, so the numbers are those
    // of the trinomial inside: (x + 4)(x + 3) is x squared + 7x + 12, which needs "product 12 sum
    // 7".
    if (is(s, "product (-?[0-9]+) sum (-?[0-9]+)", m)) {
        Poly inner = constant(1);
        for (const Poly& b : factored(c.f.answers[0]).brackets)
            inner = inner * b;
        return fault_if(number(m[1]) != constant_of(inner) || number(m[2]) != x_coefficient(inner),
                        "not the trinomial's numbers", s);
    }
    // A part that cannot be read as math makes value throw, which statement_fault turns into a
    // fault.
    if (is(s, "(.+) is (.+) times (.+)", m))
        return fault_if(!(value(m[1].str()) == value(m[2].str()) * value(m[3].str())),
                        "a product that is wrong", s);
    return "?";
}

// Lines about the equations: what to undo, and the systems' equations.
std::string equation_step_fault(const Context& c, const std::string& s) {
    Match m;
    if (c.f.topic == 17 || c.f.topic == 18) {
        const Equation e = equation(c.f.lines[0]);
        // The steps undo what is done to x, so they are compared with the side that has x in it,
        // on whichever side of "=" it stands.
        const Poly& side = degree_in(e.left, 0) > 0 ? e.left : e.right;
        // The step has to cancel the constant beside x: for 2x + 7 the line is "subtract 7 from",
        // for 2x - 7 it is "add 7 to", hence the -1.
        if (is(s, "(subtract|add) ([0-9]+) (from|to)", m))
            return fault_if(number(m[2]) * (m[1] == "add" ? -1 : 1) != constant_of(side),
                            "not the number added to x", s);
        if (is(s, "divide both by (-?[0-9]+)", m))
            return fault_if(number(m[1]) != x_coefficient(side), "not the number in front of x", s);
    }
    // The instruction is turned into an equation and tested with the solution: "put 2x + 1 for y"
    // becomes "y = 2x + 1".
    if (is(s, "put (.+) for ([xy])", m))
        return equation_fault(c, m[2].str() + " = " + m[1].str());
    if (is(s, "y terms are opposite", m)) {
        const Equation a = equation(c.f.lines[0]), b = equation(c.f.lines[1]);
        // With 2x + 3y = 7 and x - 3y = 1 the sum has no y left. The test is for a missing term,
        // so it relies on Poly not keeping a term whose coefficient has become 0.
        const Poly sum = (a.left - a.right) + (b.left - b.right);
        return fault_if(sum.terms.count(Powers{0, 1}) != 0, "the y terms are not opposite", s);
    }
    return "?";
}
}  // namespace course::statement
