// SPDX-License-Identifier: GPL-3.0-or-later
#include "examples/answer_checks.h"

#include <numeric>
#include <optional>
#include <regex>
#include <stdexcept>

#include "examples/line_reader.h"

namespace example_math {

namespace {

// A whole number, a percent, or a fraction in lowest terms.
bool plain_number(const std::string& s) {
    // Takes 0, -7 or 25% but no leading zeros, so 07 is refused.
    static const std::regex whole("-?(0|[1-9][0-9]*)%?");
    // The bytes 3, 4 and 5 open a fraction, part its numerator from its denominator and close it;
    // neither number may be 0.
    static const std::regex fraction("\x03(-?[1-9][0-9]*)\x04([1-9][0-9]*)\x05");
    std::smatch m;
    if (std::regex_match(s, whole))
        return true;
    // 2 over 4 fails because its gcd is 2, and 3 over 1 fails on the denominator, since it should
    // be written as 3.
    return std::regex_match(s, m, fraction) && std::gcd(std::stoll(m[1]), std::stoll(m[2])) == 1 &&
           m[2] != "1";
}

// Terms in descending powers of x, then of y, joined by " + " and " - "; a
// coefficient 1 and a power 1 left out; only the first term carries its own sign.
bool written_form(const std::string& s) {
    // Group 1 is the coefficient, 2 and 5 are the x and y parts, 4 and 7 their powers. Written
    // powers start at 2. As every part is optional, the pattern also matches an empty string and a
    // lone minus, which the loop has to refuse itself.
    static const std::regex term(
        "-?([1-9][0-9]*)?(x(\x01([2-9]|[1-9][0-9]+)\x02)?)?"
        "(y(\x01([2-9]|[1-9][0-9]+)\x02)?)?");
    // Has to come before the rewriting below, which produces "+ -" itself and would hide a doubled
    // sign in the answer.
    if (s.find("+ -") != std::string::npos || s.find("- -") != std::string::npos)
        return false;
    // Moves each minus into its term, so that "x - 3" becomes "x + -3" and one separator is enough
    // for splitting.
    std::string terms = std::regex_replace(s, std::regex(" - "), " + -");
    std::optional<std::pair<int, int>> before;
    // The last term sets from to the size plus 3, which ends the loop. The <= lets an empty text,
    // or one that ends in a separator, through as an empty term, and that is refused.
    for (std::size_t from = 0; from <= terms.size();) {
        const std::size_t to = std::min(terms.find(" + ", from), terms.size());
        const std::string one = terms.substr(from, to - from);
        from = to + 3;
        std::smatch m;
        if (!std::regex_match(one, m, term) || one.empty() || one == "-")
            return false;
        // A 1 is refused only in front of a letter: "1x" fails, while the constant "1" passes.
        if ((m[2].matched || m[5].matched) && m[1] == "1")
            return false;
        const std::pair<int, int> powers = {
            m[2].matched ? (m[4].matched ? std::stoi(m[4]) : 1) : 0,
            m[5].matched ? (m[7].matched ? std::stoi(m[7]) : 1) : 0};
        // Pairs compare the power of x first and that of y second. The drop must be strict, so
        // like terms left uncombined, as in "x + x", fail too.
        if (before && !(powers < *before))
            return false;
        before = powers;
    }
    return true;
}

// Checks, chosen by the problem's instruction line.

std::string check_value(const std::string& instruction, const std::string& problem,
                        const std::string& answer) {
    // Stays empty unless the instruction gives a value for x; the other instructions that lead
    // here pass none on to number_value.
    std::optional<Q> x;
    static const std::regex given("evaluate for x = (-?[0-9]+)\\.");
    std::smatch m;
    if (std::regex_match(instruction, m, given))
        x = q(std::stoll(m[1]));
    if (!plain_number(answer))
        return "the answer is not a plain number";
    const Q want = number_value(problem, x), got = number_value(answer);
    return want == got ? "" : "works out to " + text(want) + ", not " + text(got);
}

std::string check_same(const std::string& problem, const std::string& answer) {
    if (!written_form(answer))
        return "the answer is not written in descending powers, without 1s";
    // Both sides are compared as polynomials, term by term, so the result does not depend on
    // trying values of x.
    return value(problem) == value(answer) ? "" : "the answer is not equal to the problem";
}

// Meant for < and > only; an = would come back as <, and check_solution has dealt with equations
// before it calls this.
char flipped(char rel) {
    return rel == '<' ? '>' : '<';
}

std::string check_solution(const std::string& problem, const std::string& answer) {
    static const std::regex solution("x ([=<>]) (-?(0|[1-9][0-9]*))");
    std::smatch m;
    if (!std::regex_match(answer, m, solution))
        return "the answer is not x, a relation and a whole number";
    const Relation p = split(problem);
    const char rel = m[1].str()[0];
    const Q v = q(std::stoll(m[2]));
    if (p.rel == '=') {
        if (rel != '=')
            return "an equation answered with an inequality";
        if (!(number_value(p.left, v) == number_value(p.right, v)))
            return "x = " + text(v) + " does not solve it";
        // The equations are of the first degree once their denominators are
        // cleared, so a second point that fails shows the solution is the only
        // one. x = 0 is passed over: it can stand below a fraction bar.
        for (long long k : {-2, -1, 1, 2})
            if (v.n + k != 0 &&
                number_value(p.left, q(v.n + k)) == number_value(p.right, q(v.n + k)))
                return "x = " + std::to_string(v.n + k) + " solves it as well";
        return "";
    }
    // a x + b REL 0: x REL -b/a, the relation turned round when a is negative.
    const Poly f = value(p.left) + constant(q(-1)) * value(p.right);
    // A power that does not occur has no entry in the polynomial, and at() would throw for it, so
    // a missing term counts as 0.
    const Q a = f.count({1, 0}) ? f.at({1, 0}) : Q{};
    const Q b = f.count({0, 0}) ? f.at({0, 0}) : Q{};
    // Besides the x term only a constant other than 0 may be present; a term in y or in x squared
    // makes the polynomial larger and is refused.
    if (a.n == 0 || f.size() != (b.n == 0 ? 1u : 2u))
        return "not an inequality of the first degree in x";
    // For -2x + 6 < 0, a is -2 and b is 6, so the bound is 3, and dividing by the negative a turns
    // the answer into x > 3.
    const Q bound = q(-1) * b / a;
    const char want = a.n > 0 ? p.rel : flipped(p.rel);
    if (!(bound == v) || rel != want)
        return std::string("the solution is x ") + want + " " + text(bound);
    return "";
}

std::string check_ratio(const std::string& problem, const std::string& answer) {
    static const std::regex ratio("([1-9][0-9]*) to ([1-9][0-9]*)");
    std::smatch p, a;
    if (!std::regex_match(problem, p, ratio) || !std::regex_match(answer, a, ratio))
        return "not two ratios of whole numbers";
    const long long p1 = std::stoll(p[1]), p2 = std::stoll(p[2]);
    const long long a1 = std::stoll(a[1]), a2 = std::stoll(a[2]);
    // Compares cross products and so needs no division: 6 to 4 and 3 to 2 both give 12.
    if (mul(p1, a2) != mul(p2, a1))
        return "not the same ratio";
    // Repeating the problem unchanged passes the comparison above, so 6 to 4 as its own answer is
    // caught only here, by its gcd of 2.
    return std::gcd(a1, a2) == 1 ? "" : "not in lowest terms";
}

std::string check_problem(const std::string& instruction, const std::string& problem,
                          const std::string& answer) {
    // Instructions must match to the last full stop; only the evaluate line is matched by its
    // beginning, because its number varies. An instruction that is not listed ends in a message,
    // so it counts as a fault and is not skipped.
    if (instruction == "find the value." || instruction == "add." ||
        instruction == "write as a percent." || instruction.rfind("evaluate for x = ", 0) == 0)
        return check_value(instruction, problem, answer);
    if (instruction == "simplify." || instruction == "combine like terms." ||
        instruction == "multiply out." || instruction == "multiply and simplify.")
        return check_same(problem, answer);
    if (instruction == "solve for x.")
        return check_solution(problem, answer);
    if (instruction == "simplify the ratio.")
        return check_ratio(problem, answer);
    return "no check for the instruction \"" + instruction + "\"";
}

}  // namespace

// An empty string means that no fault was found. A runtime_error thrown during a check becomes the
// text of the fault, so the caller gets both kinds in the same way.
std::string fault_of(const std::string& instruction, const std::string& problem,
                     const std::string& answer) {
    try {
        return check_problem(instruction, problem, answer);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
}

}  // namespace example_math
