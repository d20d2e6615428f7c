// SPDX-License-Identifier: GPL-3.0-or-later
#include "course-gen/statements.h"

#include "course-gen/statement_context.h"
#include "course-gen/written_form.h"

namespace course {

namespace {

using namespace statement;

// Decides whether a pair of hint or result lines is true for its problem. statement_fault strips
// the marks and first offers both lines to pair_fault as one statement; if that does not know the
// form, each line goes through line_fault, the second when the first has no fault. line_fault asks
// the subject's reader, then tries the forms shared by the topics, and reports a line that fits
// none of them. An empty string means that the statement holds, and an exception while reading is
// turned into a fault.
std::string line_fault(const Context& c, const std::string& s) {
    if (s.empty())
        return "";
    Match m;
    // Each subject has statements of its own; "?" is a line the reader does not know.
    auto* reader = c.f.topic <= 4    ? signs_fault
                   : c.f.topic <= 11 ? nullptr
                   : c.f.topic <= 16 ? factor_fault
                                     : equation_step_fault;
    // "?" has to stay apart from the empty string: empty accepts the line and ends the check,
    // while "?" lets it go on to the shared forms below. Topics 5 to 11 have no reader and start
    // there.
    if (reader != nullptr) {
        const std::string fault = reader(c, s);
        if (fault != "?")
            return fault;
    }
    if (is(s, "Letters stay (.+)", m)) {
        // The powers come from the first term of the answer, with its coefficient replaced by 1:
        // for the answer 5xy the line has to name xy.
        const Powers e = value(c.f.answers[0]).terms.begin()->first;
        return fault_if(!(value(m[1].str()) == monomial(1, e[0], e[1])), "wrong letters", s);
    }
    if (s.find('=') != std::string::npos) {
        std::string eq = s;
        // Lead words and a closing "so" are taken off, because equation_fault needs bare math on
        // both sides of "=".
        if (is(eq, "(?:Check|subtract|either|or|Powers of [xy]) (.+)", m))
            eq = m[1].str();
        if (is(eq, "(.+) so", m))
            eq = m[1].str();
        // Each alternative is checked by itself: "x = 3 or x = -5" gives two equations. The 4 is
        // the length of " or ".
        for (std::size_t start = 0; start < eq.size();) {
            const std::size_t end = eq.find(" or ", start);
            const std::string fault = equation_fault(c, eq.substr(start, end - start));
            if (!fault.empty())
                return fault;
            start = end == std::string::npos ? eq.size() : end + 4;
        }
        return "";
    }
    // A line of words alone says what to do.
    if (is(s, "[A-Za-z]{2,}( [A-Za-z]+)*", m))
        return "";
    // An expression alone is the problem written another way, or in a subtraction
    // the opposite of the polynomial taken away (its second line, "- (...)").
    constexpr int POLY_SUB = 8;
    if (c.f.topic <= 16 && readable_math(s))
        return fault_if(!same(s, c.problem) && !(c.f.topic == POLY_SUB && same(s, c.f.lines[1])),
                        "not equal to the problem", s);
    return "a line the check does not read: " + readable(s);
}

// Two lines that make one statement.
std::string pair_fault(const Context& c, const std::string& a, const std::string& b, bool& read) {
    Match m, n;
    // Every return before the last one leaves this true, so an empty result there means that the
    // pair was understood and holds.
    read = true;
    // An equation split over two lines is joined first: "3x + 2x" and "= 5x" are checked as "3x +
    // 2x = 5x".
    if (b.rfind("= ", 0) == 0 || (a.size() > 2 && a.compare(a.size() - 2, 2, " =") == 0))
        return line_fault(c, a + " " + b);
    if (is(a, "(the sum|the difference|the product|the gcf) is|so the (factors are|answer is)", m))
        return fault_if(!same(b, c.f.answers[0]), "not the answer", b);
    // Multiplying back avoids a division, so a quotient that drops a remainder is a fault: 12
    // divided by 4 is 3 because 12 = 4 * 3.
    if (is(a, "([0-9]+) divided by ([0-9]+)", m) && is(b, "is ([0-9]+)", n))
        return fault_if(number(m[1]) != number(m[2]) * number(n[1]), "a wrong quotient", b);
    if (is(a, "[Tt]he opposite of (-?[0-9]+)", m) && is(b, "is (-?[0-9]+)", n))
        return fault_if(number(n[1]) != -number(m[1]), "not the opposite", b);
    // The number taken away is what follows the first " - " of the problem, three characters long:
    // for "5 - (-3)" the line has to name -3.
    if (a == "to subtract add" && is(b, "the opposite of (-?[0-9]+)", n))
        return fault_if(
            !(value(c.f.lines[0].substr(c.f.lines[0].find(" - ") + 3)) == constant(number(n[1]))),
            "not the number taken away", b);
    if (a == "they are" && is(b, "(-?[0-9]+) and (-?[0-9]+)", n)) {
        // The order counts: for (x + 4)(x + 3), "4 and 3" passes and "3 and 4" does not.
        const Factored f = factored(c.f.answers[0]);
        bool ok = f.brackets.size() == 2;
        for (std::size_t k = 0; ok && k < 2; ++k)
            ok = constant_of(f.brackets[k]) == number(n[k + 1]);
        return fault_if(!ok, "not the numbers of the answer's brackets, in order", b);
    }
    // The second line may be the factor itself or the whole problem rewritten with it taken out.
    if (a == "take out the gcf")
        return fault_if(!(value(b) == gcf(c)) && !same(b, c.problem), "not the gcf", b);
    if (a == "the letters stay")
        return line_fault(c, "Letters stay " + b);
    if (is(a, "multiply (.+) by", m) && b == "every term")
        return fault_if(!same(m[1].str(), c.f.lines[0].substr(0, c.f.lines[0].find('('))),
                        "not the term in front", a);
    if (is(a, "([0-9]+) times the (first|second)", m)) {
        // Both equations are compared as left minus right, so the right side has to be multiplied
        // too: 3 times 2x + y = 7 is 6x + 3y = 21.
        const Equation e = equation(b), line = equation(c.f.lines[m[2] == "first" ? 0 : 1]);
        return fault_if(!(e.left - e.right == constant(number(m[1])) * (line.left - line.right)),
                        "not that multiple of the equation", b);
    }
    // The pattern is wide, so both parts have to read as math before the line counts as a product.
    if (is(a, "(.+) times (.+)", m) && readable_math(m[1].str()) && readable_math(m[2].str()))
        return fault_if(!(value(m[1].str()) * value(m[2].str()) == value(b)), "a wrong product", b);
    // This form would also match openings such as "the product is", so it has to stay after the
    // tests for them.
    if (is(a, "(.+) is", m)) {
        // A rule in letters of its own: a and b stand for any two terms.
        std::string left = m[1].str(), right = b;
        for (std::string* t : {&left, &right})
            for (char& ch : *t)
                ch = ch == 'a' ? 'x' : ch == 'b' ? 'y' : ch;
        return fault_if(!same(left, right), "a rule that is wrong", b);
    }
    // Tells statement_fault to check the two lines one by one.
    read = false;
    return "";
}

}  // namespace

std::string statement_fault(const Facts& facts, const std::string& first,
                            const std::string& second) {
    const Context c(facts);
    const std::string a = unmarked(first), b = unmarked(second);
    try {
        bool read = false;
        std::string fault = pair_fault(c, a, b, read);
        if (read)
            return fault;
        fault = line_fault(c, a);
        return fault.empty() ? line_fault(c, b) : fault;
    } catch (const std::exception& e) {
        return std::string("a line the check cannot read (") + e.what() + "): " + readable(a) +
               " / " + readable(b);
    }
}

}  // namespace course
