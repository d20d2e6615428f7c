// SPDX-License-Identifier: GPL-3.0-or-later
#include "course-gen/statement_context.h"

#include "course-gen/written_form.h"

namespace course::statement {

// Holds the small readers that the statement checks are built from. A line is matched by is, its
// parts are turned into numbers or polynomials, and fault_if words the result, with an empty
// string for a line that holds. equation_fault does the same for whole equations, judging them by
// the topic: as identities, or with the solutions kept in Context.
bool is(const std::string& s, const char* pattern, Match& m) {
    // Each pattern is compiled once: the checks use a few dozen.
    static std::vector<std::pair<const char*, std::regex>> compiled;
    for (const auto& [p, re] : compiled) {
        // Pointers are compared, not text, so a pattern has to be a string literal or something
        // else that outlives the list.
        if (p == pattern)
            return std::regex_match(s, m, re);
    }
    compiled.emplace_back(pattern, std::regex(pattern));
    return std::regex_match(s, m, compiled.back().second);
}

long long number(const std::ssub_match& m) {
    return std::stoll(m.str());
}

bool readable_math(const std::string& s) {
    try {
        // The value is thrown away: what counts is whether reading it throws.
        value(s);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool same(const std::string& a, const std::string& b) {
    return value(a) == value(b) && agree_at_points(a, b);
}

long long constant_of(const Poly& p) {
    return p.terms.count(Powers{0, 0}) ? p.terms.at(Powers{0, 0}) : 0;
}

long long x_coefficient(const Poly& p) {
    return p.terms.count(Powers{1, 0}) ? p.terms.at(Powers{1, 0}) : 0;
}

std::vector<long long> numbers_of(const std::string& text) {
    // A minus belongs to the number when it touches the digits: "5 -3" gives 5 and -3, but "5 - 3"
    // gives 5 and 3.
    static const std::regex re("-?[0-9]+");
    std::vector<long long> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator();
         ++it)
        out.push_back(std::stoll(it->str()));
    return out;
}

long long answer_number(const Context& c) {
    return constant_of(value(c.f.answers[0]));
}

Poly gcf(const Context& c) {
    return c.f.topic == 12 ? value(c.f.answers[0]) : factored(c.f.answers[0]).front;
}

std::string fault_if(bool wrong, const std::string& what, const std::string& line) {
    return wrong ? what + ": " + readable(line) : "";
}

std::string equation_fault(const Context& c, const std::string& text) {
    std::vector<std::string> sides;
    for (std::size_t start = 0;;) {
        const std::size_t eq = text.find('=', start);
        // A chain "a = b = c" is cut into three sides and checked as a = b and b = c.
        sides.push_back(text.substr(start, eq == std::string::npos ? eq : eq - start));
        if (eq == std::string::npos)
            break;
        start = eq + 1;
    }
    for (std::size_t k = 0; k + 1 < sides.size(); ++k) {
        const std::string eq = sides[k] + "=" + sides[k + 1];
        bool ok = false;
        if (c.f.topic <= 16) {
            ok = same(sides[k], sides[k + 1]);
        } else if (c.f.topic == 19) {
            // A factor set to 0 holds for one solution; the whole equation for both.
            const Equation e = equation(eq);
            std::size_t hits = 0;
            for (long long r : c.roots)
                hits += holds(eq, r, 0);
            ok = degree_in(e.left - e.right, 0) >= 2 ? hits == c.roots.size() : hits >= 1;
        } else {
            // The remaining topics put in the solution; a letter without an answer line stays 0.
            ok = holds(eq, c.x, c.y);
        }
        if (!ok)
            return "an equation that does not hold: " + readable(text);
    }
    return "";
}

}  // namespace course::statement
