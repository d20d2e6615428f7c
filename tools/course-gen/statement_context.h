// SPDX-License-Identifier: GPL-3.0-or-later
// The pieces the statement checks share: what a line is checked against, and the
// readers of each subject's statements.
#pragma once

#include <regex>
#include <string>
#include <vector>

#include "course-gen/math_value.h"
#include "course-gen/statements.h"

namespace course::statement {

// What the lines are checked against, worked out once from the facts.
struct Context {
    const Facts& f;
    std::string problem;  // both problem lines as one text
    long long x = 0, y = 0;
    std::vector<long long> roots;

    explicit Context(const Facts& facts) : f(facts) {
        problem = f.lines[0] + (f.lines[1].empty() ? "" : " " + f.lines[1]);
        if (f.topic < 17)
            return;
        for (const std::string& a : f.answers) {
            if (a.empty())
                continue;
            const auto [letter, v] = solution(a);
            (letter == 'x' ? x : y) = v;
            roots.push_back(v);
        }
    }
};

using Match = std::smatch;

// The whole text matches the pattern (each compiled once).
bool is(const std::string& s, const char* pattern, Match& m);
long long number(const std::ssub_match& m);
bool readable_math(const std::string& s);
// Equal as polynomials, read both ways.
bool same(const std::string& a, const std::string& b);
long long constant_of(const Poly& p);
long long x_coefficient(const Poly& p);
// The whole numbers written in a text, with their signs: 30 and -38 in 30 + (-38).
std::vector<long long> numbers_of(const std::string& text);
long long answer_number(const Context& c);
// The greatest common factor the answer takes out.
Poly gcf(const Context& c);
// "what: line" when wrong, else empty.
std::string fault_if(bool wrong, const std::string& what, const std::string& line);
// Every "=" of the text holds: as polynomials, or with the problem's solutions.
std::string equation_fault(const Context& c, const std::string& text);

// The statements of one subject: a fault, empty, or "?" for a line they do not
// know.
std::string signs_fault(const Context& c, const std::string& s);
std::string factor_fault(const Context& c, const std::string& s);
std::string equation_step_fault(const Context& c, const std::string& s);

}  // namespace course::statement
