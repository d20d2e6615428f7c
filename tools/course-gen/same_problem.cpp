// SPDX-License-Identifier: GPL-3.0-or-later
#include "course-gen/same_problem.h"

#include <algorithm>
#include <vector>

#include "course-gen/math_line.h"
#include "course-gen/math_value.h"

namespace course {

namespace {

using namespace math_kind;

// A node of the judge's reading written again with the terms of every sum, the
// factors of every product and the sides of an equation in sorted order. A term
// keeps the sign written before it: x - 9 and -9 + x are the same, x - 9 and
// 9 - x are not. negated: a sum's terms with their signs turned.
std::string sorted(const MathTree& t, int n, bool negated = false) {
    const MathNode& node = t.nodes[n];
    auto sorted_children = [&](bool turned) {
        std::vector<std::string> parts;
        for (int c = first_child(t, n); c >= 0; c = next_child(t, c))
            parts.push_back(sorted(t, c, turned && node.kind != TERM));
        return parts;
    };
    std::vector<std::string> parts = sorted_children(negated);
    auto joined = [](std::vector<std::string> items, const char* between) {
        std::sort(items.begin(), items.end());
        std::string out;
        for (const std::string& p : items)
            out += (out.empty() ? "" : between) + p;
        return out;
    };
    switch (node.kind) {
        case NUMBER:
            return std::string(t.text + node.start, static_cast<std::size_t>(node.length));
        case LETTER:
            return std::string(1, static_cast<char>(node.value));
        case POWER:
            return parts.at(0) + "^" + parts.at(1);
        case FRACTION:
            return "[" + parts.at(0) + "|" + parts.at(1) + "]";
        case TERM:
            return static_cast<char>(negated ? '+' + '-' - node.value : node.value) +
                   joined(parts, "*");
        case SUM:
            return node.value == 0 ? joined(parts, "") : "(" + joined(parts, "") + ")";
        default:
            break;
    }
    // An equation is the same with both sides' signs turned: x - 5 = 3 and
    // -x + 5 = -3.
    const std::string as_written = joined(parts, "=");
    if (parts.size() < 2)
        return as_written;
    return std::min(as_written, joined(sorted_children(true), "="));
}

// A line that the judge does not read stands for itself.
std::string sorted_line(const std::string& bytes) {
    static MathTree tree;
    const std::string text = unmarked(bytes);
    return read_math_line(text.c_str(), &tree) ? sorted(tree, 0) : readable(bytes);
}

}  // namespace

std::string problem_identity(const std::string& first, const std::string& second) {
    if (second.empty())
        return sorted_line(first);
    // Two equations are a system, whichever comes first; two lines of one sum
    // (the second starting with its sign) are read as one.
    if (first.find('=') != std::string::npos && second.find('=') != std::string::npos) {
        const std::string x = sorted_line(first), y = sorted_line(second);
        return x < y ? x + "\n" + y : y + "\n" + x;
    }
    return sorted_line(first + " " + second);
}

}  // namespace course
