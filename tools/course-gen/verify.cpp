#include "course-gen/verify.h"

#include <optional>
#include <stdexcept>

#include "course-gen/math_reader.h"
#include "course-gen/poly.h"
#include "course-gen/written_form.h"
#include "text/math_text.h"

namespace course {

namespace {

std::string text_of(const MathLine& l) {
    return readable(l.bytes);
}

std::string problem_fault(int topic, const Problem& p) {
    const std::string a0 = p.answers[0].bytes, a1 = p.answers[1].bytes;
    const std::string both = p.lines[0].bytes + " " + p.lines[1].bytes;
    if (topic <= 11) {
        if (!a1.empty())
            return "a second answer line";
        if (!(value(a0) == value(both)) || !agree_at_points(a0, both))
            return "wrong answer";
        return form_fault(a0);
    }
    if (topic == 12) {
        const Poly problem = value(both), g = value(a0);
        if (term_count(g) != 1 || lead(g) < 1)
            return "the gcf is not a positive monomial";
        Poly rest;
        const Powers ge = g.terms.begin()->first;
        for (const auto& [e, c] : problem.terms) {
            if (c % lead(g) != 0 || e[0] < ge[0] || e[1] < ge[1])
                return "the gcf does not divide";
            rest = rest + monomial(c / lead(g), e[0] - ge[0], e[1] - ge[1]);
        }
        if (!primitive(rest))
            return "a larger common factor exists";
        return form_fault(a0);
    }
    if (topic <= 16) {
        if (!a1.empty())
            return "a second answer line";
        const Factored f = factored(a0);
        if (topic == 13 && f.brackets.size() != 1)
            return "not a factor times one bracket";
        if (topic >= 14 && f.brackets.size() < 2)
            return "fewer than two brackets";
        if (!agree_at_points(a0, both))
            return "the factors do not multiply back to the problem";
        return factoring_fault(f, value(both), topic >= 14);
    }
    if (topic <= 19) {
        const Equation e = equation(p.lines[0].bytes);
        const Poly zero = e.left - e.right;
        if (degree_in(zero, 1) > 0)
            return "a second letter";
        const auto [n0, v0] = solution(a0);
        if (n0 != 'x' || !holds(p.lines[0].bytes, v0, 0))
            return "x does not solve the equation";
        if (topic < 19) {
            if (degree_in(zero, 0) != 1)
                return "not a first-degree equation";
            return a1.empty() ? "" : "a second answer line";
        }
        if (degree_in(zero, 0) != 2)
            return "not a quadratic equation";
        const auto [n1, v1] = solution(a1);
        if (n1 != 'x' || !holds(p.lines[0].bytes, v1, 0))
            return "the second x does not solve the equation";
        return v0 < v1 ? "" : "the solutions are not smaller first";
    }
    const Equation e1 = equation(p.lines[0].bytes), e2 = equation(p.lines[1].bytes);
    const auto [n0, x] = solution(a0);
    const auto [n1, y] = solution(a1);
    if (n0 != 'x' || n1 != 'y')
        return "not x then y";
    if (!holds(p.lines[0].bytes, x, y) || !holds(p.lines[1].bytes, x, y))
        return "the solution does not solve both";
    for (const Equation* e : {&e1, &e2}) {
        const Poly z = e->left - e->right;
        for (const auto& [pw, c] : z.terms)
            if (pw[0] + pw[1] > 1)
                return "an equation that is not linear";
    }
    const Poly z1 = e1.left - e1.right, z2 = e2.left - e2.right;
    auto coef = [](const Poly& z, Powers pw) { return z.terms.count(pw) ? z.terms.at(pw) : 0; };
    const long long det = coef(z1, {1, 0}) * coef(z2, {0, 1}) - coef(z1, {0, 1}) * coef(z2, {1, 0});
    return det != 0 ? "" : "the system has no single solution";
}

// The worked answer (the last hint pair) shows every answer line.
std::string worked_fault(const Problem& p) {
    const std::size_t n = p.hints.size();
    const std::string shown = text_of(p.hints[n - 2]) + "\n" + text_of(p.hints[n - 1]);
    for (const MathLine& a : p.answers) {
        if (!a.bytes.empty() && shown.find(text_of(a)) == std::string::npos) {
            return "the worked answer does not show " + text_of(a);
        }
    }
    return "";
}

// A worked example ends with the answer of its problem.
std::string example_fault(int topic, const std::vector<MathLine>& ex) {
    std::string last = ex[ex.size() - 2].bytes;
    // A closing check may begin with a word: "Check x^2 + 5x + 6".
    const std::size_t word = last.find(' ');
    if (word > 1 && word != std::string::npos &&
        std::isalpha(static_cast<unsigned char>(last[0])) &&
        std::isalpha(static_cast<unsigned char>(last[1]))) {
        last = last.substr(word + 1);
    }
    const std::string tail =
        last.substr(last.rfind('=') == std::string::npos ? 0 : last.rfind('=') + 1);
    if (topic <= 16 && topic != 12) {
        const std::string both = ex[0].bytes + " " + ex[1].bytes;
        const Poly problem = value(both);
        return value(tail) == problem ? "" : "the example does not come out right";
    }
    if (topic == 12) {
        Problem p;
        p.lines[0] = ex[0];
        p.answers[0].bytes = tail;
        return problem_fault(12, p);
    }
    // Equations: every line "x = ..." or "y = ..." of the steps gives a value, and
    // the last one of each letter must solve the problem.
    std::optional<long long> xs[2];
    std::vector<long long> roots;
    for (std::size_t i = 2; i < ex.size(); ++i) {
        std::string line;
        for (char b : ex[i].bytes)
            line += static_cast<char>(static_cast<unsigned char>(b) & 0x7F);
        for (std::size_t start = 0; start < line.size();) {
            std::size_t end = line.find(" or ", start);
            const std::string part =
                line.substr(start, end == std::string::npos ? end : end - start);
            if (part.size() > 4 && (part[0] == 'x' || part[0] == 'y') &&
                part.substr(1, 3) == " = ") {
                const std::string v = part.substr(part.rfind('=') + 1);
                xs[part[0] == 'y'] = lead(value(v));
                if (topic == 19)
                    roots.push_back(value(v).terms.empty() ? 0 : lead(value(v)));
            }
            start = end == std::string::npos ? line.size() : end + 4;
        }
    }
    if (topic == 19) {
        if (roots.size() != 2)
            return "the example does not give two solutions";
        for (long long r : roots)
            if (!holds(ex[0].bytes, r, 0))
                return "an example solution is wrong";
        return "";
    }
    if (!xs[0])
        return "the example gives no x";
    const long long x = *xs[0], y = xs[1].value_or(0);
    if (!holds(ex[0].bytes, x, y))
        return "the example's solution is wrong";
    if (topic >= 20 && !holds(ex[1].bytes, x, y))
        return "the example's solution is wrong";
    return "";
}

}  // namespace

std::vector<std::string> verify_topic(const TopicFiles& files) {
    std::vector<std::string> faults;
    auto note = [&](const std::string& where, const std::string& fault) {
        if (!fault.empty())
            faults.push_back(files.name + " " + where + ": " + fault);
    };
    for (int set = 0; set < 2; ++set) {
        const auto& problems = set == 0 ? files.solve : files.build;
        for (std::size_t n = 0; n < problems.size(); ++n) {
            const std::string where = (set == 0 ? "" : "L") + std::to_string(n + 1) + " (" +
                                      problem_key(problems[n]) + ")";
            try {
                note(where, problem_fault(files.number, problems[n]));
                note(where, layout_fault(problems[n]));
                if (set == 1)
                    note(where, worked_fault(problems[n]));
            } catch (const std::exception& e) {
                note(where, e.what());
            }
        }
    }
    for (int k = 0; k < 2; ++k) {
        try {
            note("example " + std::to_string(k + 1),
                 example_fault(files.number, files.examples[k]));
        } catch (const std::exception& e) {
            note("example " + std::to_string(k + 1), e.what());
        }
    }
    note("study files", study_fault(files));
    return faults;
}

}  // namespace course
