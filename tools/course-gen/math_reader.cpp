/*
 * Evaluates stored math text with the Reader templates, either as a polynomial or as a whole
 * number at given x and y. Some functions take a text as one sum, while others split it at the
 * equals sign and work out each side. Text that cannot be read raises std::runtime_error rather
 * than giving a result.
 */
#include "course-gen/math_reader.h"

namespace course {

namespace {

// Points at which two texts are compared as numbers: enough that polynomials of
// the course's small degrees that agree at all of them are the same.
constexpr PointAlgebra POINTS[] = {{2, 3}, {-3, 5}, {7, -2}, {-5, -7}, {11, 13}, {0, 1}, {1, 0}};

}  // namespace

Poly value(const std::string& bytes) {
    return read_all(bytes, PolyAlgebra{});
}

bool agree_at_points(const std::string& a, const std::string& b) {
    for (const PointAlgebra& at : POINTS) {
        if (read_all(a, at) != read_all(b, at))
            return false;
    }
    return true;
}

Equation equation(const std::string& bytes) {
    Reader<PolyAlgebra> r(bytes, PolyAlgebra{});
    Equation e{read_sum(r), {}};
    if (r.peek() != '=')
        r.fail("'=' expected");
    ++r.i;
    e.right = read_sum(r);
    if (r.peek() != '\0')
        r.fail("trailing characters");
    return e;
}

bool holds(const std::string& bytes, long long x, long long y) {
    const std::size_t eq = bytes.find('=');
    if (eq == std::string::npos)
        return false;
    const PointAlgebra at{x, y};
    // A second '=' stays in the right part, where read_all stops at it and throws.
    return read_all(bytes.substr(0, eq), at) == read_all(bytes.substr(eq + 1), at);
}

int degree_in(const Poly& p, int var) {
    int d = 0;
    for (const auto& [e, c] : p.terms)
        d = std::max(d, e[var]);
    return d;
}

std::pair<char, long long> solution(const std::string& bytes) {
    const Equation e = equation(bytes);
    if (term_count(e.left) != 1 || lead(e.left) != 1 ||
        degree_in(e.right, 0) + degree_in(e.right, 1))
        throw std::runtime_error("not a solution: " + readable(bytes));
    const Powers pw = e.left.terms.begin()->first;
    // The powers must add up to 1, which leaves x or y alone; x^2 = 9 and xy = 6 are refused.
    if (pw[0] + pw[1] != 1)
        throw std::runtime_error("not a solution: " + readable(bytes));
    // Zero is stored as a polynomial without terms, so x = 0 has no right-hand term to read and
    // needs its own case.
    return {pw[0] == 1 ? 'x' : 'y', e.right.terms.empty() ? 0 : e.right.terms.begin()->second};
}

std::string unmarked(const std::string& bytes) {
    std::string out;
    for (char b : bytes)
        out += static_cast<char>(static_cast<unsigned char>(b) & 0x7F);
    return out;
}

}  // namespace course
