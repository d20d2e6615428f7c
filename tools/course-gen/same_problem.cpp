#include "course-gen/same_problem.h"

#include <algorithm>
#include <vector>

#include "course-gen/math_line.h"

namespace course {

namespace {

// Reads the readable spelling of a math line (^{..} exponents, [..|..] fractions)
// and writes it again with the terms of every sum, the factors of every product
// and the sides of an equation in sorted order. Anything it cannot read makes
// the whole text stand for itself.
struct Sorter {
    std::string s;
    std::size_t i = 0;
    bool failed = false;

    char peek() {
        while (i < s.size() && s[i] == ' ')
            ++i;
        return i < s.size() ? s[i] : '\0';
    }
    bool take(char c) {
        if (peek() != c)
            return false;
        ++i;
        return true;
    }
    std::string fail() {
        failed = true;
        return "";
    }

    std::string exponent() {
        if (i >= s.size() || s[i] != '^')
            return "";
        ++i;
        if (!take('{'))
            return fail();
        const std::size_t close = s.find('}', i);
        if (close == std::string::npos)
            return fail();
        const std::string e = s.substr(i, close - i);
        i = close + 1;
        return "^" + e;
    }

    std::string factor() {
        const char c = peek();
        std::string f;
        if (c >= '0' && c <= '9') {
            while (i < s.size() && s[i] >= '0' && s[i] <= '9')
                f += s[i++];
        } else if (c >= 'a' && c <= 'z') {
            f = s[i++];
        } else if (take('(')) {
            f = "(" + sum() + ")";
            if (!take(')'))
                return fail();
        } else if (take('[')) {
            f = "[" + sum();
            if (!take('|'))
                return fail();
            f += "|" + sum() + "]";
            if (!take(']'))
                return fail();
        } else {
            return fail();
        }
        return f + exponent();
    }

    static bool starts_factor(char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || c == '(' || c == '[';
    }

    std::string product() {
        std::vector<std::string> factors{factor()};
        while (!failed) {
            if (take('*') || starts_factor(peek()))
                factors.push_back(factor());
            else
                break;
        }
        std::sort(factors.begin(), factors.end());
        std::string out;
        for (const std::string& f : factors)
            out += (out.empty() ? "" : "*") + f;
        return out;
    }

    // A sum's terms keep the sign written before them: x - 9 and -9 + x are the
    // same, x - 9 and 9 - x are not.
    std::string sum() {
        std::vector<std::string> terms;
        do {
            char sign = '+';
            if (peek() == '-' || peek() == '+')
                sign = s[i++];
            terms.push_back(sign + product());
        } while (!failed && (peek() == '+' || peek() == '-'));
        std::sort(terms.begin(), terms.end());
        std::string out;
        for (const std::string& t : terms)
            out += t;
        return out;
    }

    std::string line() {
        std::vector<std::string> sides{sum()};
        while (!failed && take('='))
            sides.push_back(sum());
        if (peek() != '\0')
            failed = true;
        std::sort(sides.begin(), sides.end());
        std::string out;
        for (const std::string& side : sides)
            out += (out.empty() ? "" : "=") + side;
        return out;
    }
};

std::string sorted_line(const std::string& text) {
    Sorter r{text};
    const std::string out = r.line();
    return r.failed ? text : out;
}

}  // namespace

std::string problem_identity(const std::string& first, const std::string& second) {
    const std::string a = readable(first), b = readable(second);
    if (b.empty())
        return sorted_line(a);
    // Two equations are a system, whichever comes first; two lines of one sum
    // (the second starting with its sign) are read as one.
    if (a.find('=') != std::string::npos && b.find('=') != std::string::npos) {
        const std::string x = sorted_line(a), y = sorted_line(b);
        return x < y ? x + "\n" + y : y + "\n" + x;
    }
    return sorted_line(a + " " + b);
}

}  // namespace course
