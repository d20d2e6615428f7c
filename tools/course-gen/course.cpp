// SPDX-License-Identifier: GPL-3.0-or-later
#include "course-gen/course.h"

#include <set>
#include <stdexcept>

#include "course-gen/same_problem.h"
#include "practice/study_screen.h"
#include "practice/study_steps.h"
#include "text/math_text.h"

namespace course {

namespace {

// Builds the whole course from one seed: each topic gets its own random stream, from which the
// Solve It problems, the Build Your Skill problems and the two worked examples are drawn in that
// order. One set of identities runs through all three, so nothing repeats within a topic. A draw
// that breaks a layout rule or repeats is made again, up to this limit, after which an exception
// is thrown. The fault checks return an empty string for what fits and a message for what does
// not.
constexpr int MAX_TRIES = 2000;

bool has_capital(const std::string& bytes) {
    for (char b : bytes) {
        const char c = static_cast<char>(static_cast<unsigned char>(b) & 0x7F);
        if (c >= 'A' && c <= 'Z') {
            return true;
        }
    }
    return false;
}

std::string line_fault(const MathLine& line, const char* what) {
    if (large_width(line.bytes) > LARGE_COLUMNS) {
        return std::string(what) + " too wide: " + readable(line.bytes);
    }
    if (!drawable(line.bytes)) {
        return std::string(what) + " has a character without a glyph: " + readable(line.bytes);
    }
    if (has_capital(line.bytes)) {
        return std::string(what) + " has a capital: " + readable(line.bytes);
    }
    return "";
}

// Draws problems of every tier, easiest first, spreading count over the tiers, and
// never one seen before in this topic, in any order of its terms and factors.
std::vector<Problem> draw_problems(const Topic& t, const std::string& name, Rng& rng, int count,
                                   std::set<std::string>& seen) {
    std::vector<Problem> out;
    for (int tier = 0; tier < t.tiers; ++tier) {
        // Differences of rounded-down running totals, so the shares always add up to count: 30
        // problems over 4 tiers give 7, 8, 7 and 8.
        const int want = count * (tier + 1) / t.tiers - count * tier / t.tiers;
        for (int k = 0; k < want; ++k) {
            int tries = 0;
            for (;;) {
                if (++tries > MAX_TRIES) {
                    throw std::runtime_error(name + ": tier " + std::to_string(tier) +
                                             " runs out of problems");
                }
                Problem p = t.make(rng, tier);
                // The layout is tested first, so a problem that does not fit never enters seen;
                // insert gives false for an identity already there.
                if (!layout_fault(p).empty() || !seen.insert(identity(p)).second) {
                    continue;
                }
                out.push_back(std::move(p));
                break;
            }
        }
    }
    return out;
}

int group_count(const std::vector<std::string>& steps) {
    int groups = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (i == 0 || (!steps[i].empty() && steps[i][0] == '&')) {
            ++groups;
        }
    }
    return groups;
}

void inverse(MathLine& line, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to && i < line.bytes.size(); ++i) {
        // Bytes below 32 are left as they are. The cast matters where char is signed: a byte with
        // its high bit set would otherwise count as negative and be skipped.
        if (static_cast<unsigned char>(line.bytes[i]) >= 32) {
            line.bytes[i] =
                static_cast<char>(static_cast<unsigned char>(line.bytes[i]) | FIXED_BIT);
        }
    }
}

// A solution "x = 5" stated in a result line, alone or beside the other one
// ("x = -5 or x = 3"), shows its value in inverse video; true when it does.
bool show_solution(MathLine& line, const std::string& solution) {
    const std::string& b = line.bytes;
    for (std::size_t at = b.find(solution); at != std::string::npos;
         at = b.find(solution, at + 1)) {
        const std::size_t end = at + solution.size();
        // The match must fill the line or be set off by " or ": "x = 5" is not taken from "x = 52"
        // or "2x = 5".
        const bool alone = (at == 0 || (at >= 4 && b.compare(at - 4, 4, " or ") == 0)) &&
                           (end == b.size() || b.compare(end, 4, " or ") == 0);
        if (alone) {
            // Starts just after "= ", so a minus sign is marked too: offset 4 in "x = -5". The
            // caller has made sure that solution holds " = ".
            inverse(line, at + solution.find("= ") + 2, end);
            return true;
        }
    }
    return false;
}

// The example ends on its answer in inverse video: what follows the last "= " of
// its last line, or the whole line when it has no "=". Each solution of an
// equation or a system stands out where a step first states it (adding two
// equations can leave "x = 5" before the step that finds x says it again).
std::vector<MathLine> example_lines(const Problem& p) {
    std::vector<MathLine> lines = {p.lines[0], p.lines[1]};
    for (const auto& step : p.steps) {
        lines.push_back(step.at(0));
        lines.push_back(step.size() > 1 ? step[1] : plain_line());
    }
    for (const MathLine& answer : p.answers) {
        const std::string solution = written_answer(answer);
        if (solution.find(" = ") == std::string::npos)
            continue;
        for (std::size_t i = 2; i < lines.size() && !show_solution(lines[i], solution); ++i) {
        }
    }
    MathLine& last = lines[lines.size() - 2];
    // In "x = -5 or x = 3" this reaches only the 3; the -5 was marked by the loop above. Marking a
    // byte twice changes nothing.
    const std::size_t eq = last.bytes.rfind("= ");
    inverse(last, eq == std::string::npos ? 0 : eq + 2, last.bytes.size());
    return lines;
}

}  // namespace

std::string identity(const Problem& p) {
    return problem_identity(p.lines[0].bytes, p.lines[1].bytes);
}

std::string problem_key(const Problem& p) {
    return readable(p.lines[0].bytes) + "\n" + readable(p.lines[1].bytes);
}

std::string layout_fault(const Problem& p, bool with_hints) {
    if (p.lines[0].bytes.empty()) {
        return "empty first problem line";
    }
    std::string fault;
    for (const auto& l : p.lines) {
        if (fault.empty())
            fault = line_fault(l, "problem line");
    }
    for (const auto& l : p.answers) {
        if (fault.empty())
            fault = line_fault(l, "answer line");
    }
    if (!with_hints) {
        return fault;
    }
    for (const auto& l : p.hints) {
        if (fault.empty())
            fault = line_fault(l, "hint line");
    }
    // Hints are stored flat, two lines to a pair, so 2 to 5 pairs means an even count from 4 to
    // 10.
    if (fault.empty() && (p.hints.size() % 2 != 0 || p.hints.size() < 4 || p.hints.size() > 10)) {
        fault = "hints are not 2 to 5 pairs: " + problem_key(p);
    }
    return fault;
}

std::string example_fault(const std::vector<MathLine>& ex, std::size_t pairs) {
    if (ex.size() != 2 + 2 * pairs || ex.size() > EXAMPLE_LINES) {
        return "an example without one result pair a step";
    }
    int drawn = 0;
    for (std::size_t i = 0; i < ex.size(); ++i) {
        if (ex[i].bytes.empty()) {
            // Even lines hold the first problem line and each step's first result, which must be
            // there; odd ones may be blank and then do not count towards the panel.
            if (i == 0 || i % 2 == 0) {
                return "an example line that must not be empty is";
            }
            continue;
        }
        ++drawn;
        if (small_width(ex[i].bytes) > EXAMPLE_COLUMNS || !drawable(ex[i].bytes)) {
            return "example line does not fit: " + readable(ex[i].bytes);
        }
    }
    if (drawn > EXAMPLE_PANEL_LINES) {
        return "an example of more lines than its panel holds";
    }
    return "";
}

std::string study_fault(const TopicFiles& files) {
    const auto& steps = files.steps;
    if (steps.empty() || steps.size() > STEP_LINES) {
        return files.name + ": steps text of " + std::to_string(steps.size()) + " lines";
    }
    std::size_t group_start = 0;
    // Runs one past the end so that the last group is measured too; the size test comes first and
    // keeps steps[i] from being read there.
    for (std::size_t i = 0; i <= steps.size(); ++i) {
        const bool starts = i == steps.size() || (i > 0 && !steps[i].empty() && steps[i][0] == '&');
        if (starts) {
            if (i - group_start > STEP_PANEL_LINES) {
                return files.name + ": a step group of more than " +
                       std::to_string(STEP_PANEL_LINES) + " lines";
            }
            group_start = i;
        }
        // The first character of a group's first line is never shown.
        if (i < steps.size()) {
            // group_start has already moved to this line if it opens a group. The empty test keeps
            // the unsigned size from wrapping below zero.
            const std::size_t shown = steps[i].size() - (i == group_start && !steps[i].empty());
            if (shown > STEP_COLUMNS) {
                return files.name + ": steps line too long: " + steps[i];
            }
        }
    }
    const std::size_t pairs = static_cast<std::size_t>(group_count(steps));
    for (const auto& ex : files.examples) {
        const std::string fault = example_fault(ex, pairs);
        if (!fault.empty()) {
            return files.name + ": " + fault;
        }
    }
    return "";
}

Course make_course(std::uint64_t seed) {
    Course c;
    for (int n = 1; n <= TOPIC_COUNT; ++n) {
        const Topic& t = topic(n);
        // A stream for each topic: seed 1 and topic 3 start from 1000006, so changing how one
        // topic draws leaves the others' problems as they were. Overflow wraps, as the type is
        // unsigned.
        Rng rng(seed * 1000003u + static_cast<std::uint64_t>(n));
        TopicFiles files;
        files.number = n;
        files.name = file_names[n];
        std::set<std::string> seen;
        // Order matters: problems and examples take from the same rng and seen, so moving a draw
        // changes what comes after it in the topic.
        files.solve = draw_problems(t, files.name, rng, SOLVE_COUNT, seen);
        files.build = draw_problems(t, files.name, rng, BUILD_COUNT, seen);
        files.steps = t.steps_text;
        const std::size_t pairs = static_cast<std::size_t>(group_count(files.steps));
        for (auto& ex : files.examples) {
            for (int tries = 0;; ++tries) {
                if (tries > MAX_TRIES) {
                    throw std::runtime_error(files.name + ": no worked example fits");
                }
                Problem p = t.make(rng, t.example_tiers[&ex - files.examples]);
                ex = example_lines(p);
                // insert comes last, so only an example that passes the other tests is recorded.
                // example_lines marks copies, so p still gives the identity of its plain lines.
                if (p.steps.size() == pairs && example_fault(ex, pairs).empty() &&
                    seen.insert(identity(p)).second) {
                    break;
                }
            }
        }
        c.topics.push_back(std::move(files));
    }
    return c;
}

}  // namespace course
