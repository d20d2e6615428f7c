// SPDX-License-Identifier: GPL-3.0-or-later
#include "course-gen/verify.h"

#include <optional>
#include <set>
#include <stdexcept>

#include "course-gen/math_value.h"
#include "course-gen/poly.h"
#include "course-gen/statements.h"
#include "course-gen/typed_answers.h"
#include "course-gen/written_form.h"
#include "text/math_text.h"

namespace course {

namespace {

std::string text_of(const MathLine& l) {
    return readable(l.bytes);
}

// The answers of the signed-number and equation topics: a number typed with its
// sign, + or -, in a blank of its own (after the printed "x = " of a solution),
// so that the blanks look the same whatever the sign.
bool signed_answers(int topic) {
    // True for topic 4 and topic 17, false for 5 to 16, whose answers are polynomials or products
    // and go into no sign blank.
    return topic <= 4 || topic >= 17;
}

// Starts after the last '=', or at the front when there is none, and skips spaces: in "x = -7" the
// scan stops at '-' and leaves "7" as the digits. The high bit is masked off for '=' and spaces,
// which may be printed; the sign and digits are compared as they are, so a marked one is a fault.
std::string signed_number_fault(const std::string& bytes) {
    std::size_t i = 0;
    for (std::size_t k = 0; k < bytes.size(); ++k) {
        if ((bytes[k] & 0x7F) == '=')
            i = k + 1;
    }
    while (i < bytes.size() && (bytes[i] & 0x7F) == ' ')
        ++i;
    if (i >= bytes.size() || (bytes[i] != '+' && bytes[i] != '-'))
        return "a number without its sign blank";
    const std::string digits = bytes.substr(i + 1);
    // Only a whole number without leading zeros passes: "+0" and "-12" do, "+07" and "+1/2" do
    // not.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos ||
        (digits[0] == '0' && digits.size() > 1))
        return "not a number typed after its sign";
    return "";
}

// The answers as mathematics: right, and written in the course's form.
std::string value_fault(int topic, const Problem& p) {
    const std::string a0 = p.answers[0].bytes, a1 = p.answers[1].bytes;
    const std::string both = p.lines[0].bytes + " " + p.lines[1].bytes;
    if (topic <= 11) {
        if (!a1.empty())
            return "a second answer line";
        if (!(value(a0) == value(both)) || !agree_at_points(a0, both))
            return "wrong answer";
        // The sign blank's + is the layout's, not the written form's.
        return form_fault(signed_answers(topic) && a0.rfind('+', 0) == 0 ? a0.substr(1) : a0);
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
        return factoring_fault(f, value(both));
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

// A problem's answers, right and laid out in their blanks.
std::string problem_fault(int topic, const Problem& p) {
    // The value is judged first, so a sign blank is reported only for an answer that is otherwise
    // right. An empty second answer is passed over here, because value_fault has already decided
    // whether it may be empty.
    const std::string fault = value_fault(topic, p);
    if (!fault.empty() || !signed_answers(topic))
        return fault;
    for (const MathLine& a : p.answers) {
        if (!a.bytes.empty() && !signed_number_fault(a.bytes).empty())
            return signed_number_fault(a.bytes);
    }
    return "";
}

// The worked answer (the last hint pair) shows every answer line.
std::string worked_fault(const Problem& p) {
    // Needs at least one hint pair. The newline keeps an answer from being matched half on one
    // line and half on the next.
    const std::size_t n = p.hints.size();
    const std::string shown = text_of(p.hints[n - 2]) + "\n" + text_of(p.hints[n - 1]);
    for (const MathLine& a : p.answers) {
        if (!a.bytes.empty() && shown.find(written_answer(a)) == std::string::npos) {
            return "the worked answer does not show " + written_answer(a);
        }
    }
    return "";
}

Facts facts_of(int topic, const Problem& p) {
    Facts f;
    f.topic = topic;
    for (int k = 0; k < 2; ++k) {
        f.lines[k] = unmarked(p.lines[k].bytes);
        f.answers[k] = unmarked(p.answers[k].bytes);
    }
    return f;
}

// Every hint pair, the worked answer included, states only what is true.
std::string hints_fault(int topic, const Problem& p) {
    const Facts f = facts_of(topic, p);
    // The bound is written h + 1 < size because size() - 1 would wrap round for an empty list.
    for (std::size_t h = 0; h + 1 < p.hints.size(); h += 2) {
        const std::string fault = statement_fault(f, p.hints[h].bytes, p.hints[h + 1].bytes);
        if (!fault.empty())
            return fault;
    }
    return "";
}

// The runs of a line shown in inverse video, the markup between them included.
std::vector<std::string> inverse_runs(const std::string& bytes) {
    // A byte below 32 carries a run on but cannot start one, so an answer broken by markup stays
    // one run. A plain character, even a space, ends it, and the next fixed byte opens a new run.
    std::vector<std::string> runs;
    bool in_run = false;
    for (char b : bytes) {
        const unsigned char u = static_cast<unsigned char>(b);
        const bool fixed = (u & FIXED_BIT) != 0;
        if (fixed && !in_run)
            runs.emplace_back();
        if (fixed || (in_run && u < 32))
            runs.back() += b;
        in_run = fixed || (in_run && u < 32);
    }
    return runs;
}

// A worked example ends on its answer in inverse video (an equation's solutions
// wherever a step states them), that answer is right and in the course's form, and
// every step states only what is true.
std::string example_fault(int topic, const std::vector<MathLine>& ex) {
    Problem p;
    p.lines[0] = ex[0];
    p.lines[1] = ex[1];
    std::size_t shown = 0, last_line = 0;
    for (std::size_t i = 2; i < ex.size(); ++i) {
        for (const std::string& run : inverse_runs(ex[i].bytes)) {
            // There is room for two answers only, but further runs are still counted, so that the
            // test below can report the surplus.
            if (shown < 2) {
                // A solution's letter is the one its line starts with.
                p.answers[shown].bytes = topic < 17 ? run : ex[i].bytes.substr(0, 1) + " = " + run;
            }
            ++shown;
            last_line = i;
        }
    }
    const std::size_t answers = topic == 19 || topic >= 20 ? 2 : 1;
    if (shown != answers)
        return "the example shows " + std::to_string(shown) + " answers in inverse video";
    if (last_line != ex.size() - 2)
        return "the example does not end on its answer";
    // A worked system may find y first, while value_fault expects x and then y. The letter can
    // carry a mark, so it is compared unmarked.
    if (topic >= 20 && unmarked(p.answers[0].bytes)[0] == 'y')
        std::swap(p.answers[0], p.answers[1]);
    // Worked examples write a number as the worked answers do, without a sign blank.
    const std::string fault = value_fault(topic, p);
    if (!fault.empty())
        return "its answer: " + fault;
    const Facts f = facts_of(topic, p);
    for (std::size_t i = 2; i + 1 < ex.size(); i += 2) {
        const std::string step = statement_fault(f, ex[i].bytes, ex[i + 1].bytes);
        if (!step.empty())
            return step;
    }
    return "";
}

}  // namespace

std::vector<std::string> verify_topic(const TopicFiles& files) {
    std::vector<std::string> faults;
    auto note = [&](const std::string& where, const std::string& fault) {
        if (!fault.empty())
            faults.push_back(files.name + " " + where + ": " + fault);
    };
    // No problem twice in a topic's two files, not even in another order or with
    // an equation's signs turned.
    std::set<std::string> seen;
    for (int set = 0; set < 2; ++set) {
        const auto& problems = set == 0 ? files.solve : files.build;
        for (std::size_t n = 0; n < problems.size(); ++n) {
            const std::string where = (set == 0 ? "" : "L") + std::to_string(n + 1) + " (" +
                                      problem_key(problems[n]) + ")";
            if (!seen.insert(identity(problems[n])).second)
                note(where, "a problem of the topic once more, up to order or sign");
            try {
                note(where, problem_fault(files.number, problems[n]));
                note(where, typing_fault(problems[n]));
                note(where, layout_fault(problems[n], set == 1));
                if (set == 1) {
                    note(where, worked_fault(problems[n]));
                    note(where, hints_fault(files.number, problems[n]));
                }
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
