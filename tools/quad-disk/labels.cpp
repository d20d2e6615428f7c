// SPDX-License-Identifier: GPL-3.0-or-later
#include "quad-disk/labels.h"

#include <algorithm>
#include <cctype>

#include "practice/answer_judge.h"

namespace quad_disk {

namespace {

// Indexed by the value of Kind, so the order must follow that enum; parse_kind counts to 4 and
// must change with it.
const char* const KIND_NAMES[] = {"problems", "steps", "examples", "list"};
// Indexed by the value of Label. either stands last, after line, so the loops that stop at
// Label::line leave it out.
const char* const LABEL_NAMES[] = {"problem", "answer", "hint", "worked", "step",
                                   "more",    "result", "name", "line",   "either order"};

// Works on one record: run picks the rules of the kind, and these read lines in order and append
// through the references to the caller's vectors. The first fault ends the work, and strings put
// before it stay there.
struct Assembly {
    const std::vector<LabelledLine>& lines;
    Strings& strings;
    std::vector<int>& string_lines;
    std::string& error;
    int& error_line;

    // Gives false in every case, so that a rule can report and leave in one return statement.
    bool fail(int line, std::string message) {
        error_line = line;
        error = std::move(message);
        return false;
    }
    // Both vectors grow together, so string_lines[k] is the source line of strings[k].
    void put(const std::string& bytes, int line) {
        strings.push_back(bytes);
        string_lines.push_back(line);
    }
    int count(Label label) const {
        return static_cast<int>(std::count_if(
            lines.begin(), lines.end(), [&](const LabelledLine& l) { return l.label == label; }));
    }
    // Lines with this label from i on, at most max of them; put, with an empty
    // second line when pad is set and only one was written.
    bool take(std::size_t& i, Label label, int max, bool pad) {
        int taken = 0;
        int line = 0;
        for (; i < lines.size() && lines[i].label == label; ++i, ++taken) {
            // Tested before the put, so the fault is reported at the first line too many.
            if (taken == max) {
                return fail(lines[i].line, std::string("a record has at most ") +
                                               std::to_string(max) + " " + label_name(label) +
                                               ": lines");
            }
            put(lines[i].bytes, lines[i].line);
            line = lines[i].line;
        }
        // Padding keeps the later strings at fixed places. The blank string takes the line number
        // of the one written; with no line taken nothing is added.
        if (pad && taken == 1) {
            put("", line);
        }
        return true;
    }
    bool out_of_order(std::size_t i) {
        return fail(lines[i].line, std::string(label_name(lines[i].label)) + ": out of order here");
    }

    // The strings are two of problem, two of answer, then the hints in pairs and last the worked
    // pair. One problem:, one answer:, two hint: and two worked: lines give eight strings, with
    // the answer at 2 and 3 and the worked answer at 6 and 7.
    bool problems() {
        std::size_t i = 0;
        if (lines[0].label != Label::problem) {
            return fail(lines[0].line, "a problem begins with its problem: lines");
        }
        if (!take(i, Label::problem, 2, true)) {
            return false;
        }
        if (i == lines.size() || lines[i].label != Label::answer) {
            // When the record ends after its problem there is no line i, so the last line read is
            // named instead.
            return fail(lines[i == lines.size() ? i - 1 : i].line,
                        "a problem needs an answer: line");
        }
        if (!take(i, Label::answer, 2, true)) {
            return false;
        }
        if (i < lines.size() && lines[i].label == Label::either) {
            // Problem and answer are both padded to two strings, so index 3 exists and is the
            // second answer line. The mark goes in front of its bytes, and the number of strings
            // stays the same.
            strings[3].insert(0, 1, EITHER_ORDER);
            ++i;
        }
        std::size_t hints = i;
        // The result needs no test: a stop at the cap leaves 255 hints, an odd number, so the pair
        // check below fails as well and its message is the one kept.
        take(i, Label::hint, 255, false);
        if ((i - hints) % 2 != 0) {
            return fail(lines[i - 1].line, "hints come in pairs: each is shown on two lines");
        }
        std::size_t worked = i;
        if (!take(i, Label::worked, 2, false)) {
            return false;
        }
        if (i - worked == 1) {
            return fail(lines[worked].line, "the worked answer takes two worked: lines");
        }
        // Hints without a worked pair are refused, but a worked pair without hints is accepted, as
        // is a problem with neither.
        if (i - worked == 0 && i > hints) {
            return fail(lines[i - 1].line,
                        "the last pair of hints is the worked answer: label it worked:");
        }
        // A line left over here has a label in the wrong place, such as a hint: after the worked:
        // lines.
        return i == lines.size() || out_of_order(i);
    }

    // A step: line becomes a string with & in front, so "Add" is stored as "&Add"; other lines are
    // stored as they are and continue the step.
    bool steps() {
        if (lines[0].label != Label::step) {
            return fail(lines[0].line, "the steps text begins with a step: line");
        }
        for (const LabelledLine& l : lines) {
            if (l.label == Label::step) {
                put("&" + l.bytes, l.line);
            } else if (!l.bytes.empty() && l.bytes[0] == '&') {
                return fail(l.line, "a more: line cannot begin with &, which starts a step");
            } else {
                put(l.bytes, l.line);
            }
        }
        return true;
    }

    // After the two problem strings each result takes exactly two, its own and its more: line or a
    // blank. One problem: line and three result: lines give eight strings.
    bool examples() {
        std::size_t i = 0;
        if (lines[0].label != Label::problem) {
            return fail(lines[0].line, "an example begins with its problem: lines");
        }
        if (!take(i, Label::problem, 2, true)) {
            return false;
        }
        while (i < lines.size()) {
            if (lines[i].label != Label::result) {
                // A more: line directly after its result is taken below, so one met here is a
                // second in a row or follows the problem.
                return lines[i].label == Label::more
                           ? fail(lines[i].line, "more: follows a result: line, once")
                           : out_of_order(i);
            }
            put(lines[i].bytes, lines[i].line);
            int line = lines[i++].line;
            bool second = i < lines.size() && lines[i].label == Label::more;
            put(second ? lines[i].bytes : "", second ? lines[i].line : line);
            // Adds 1 when a more: line was used, otherwise 0.
            i += second;
        }
        return true;
    }

    bool run(Kind kind) {
        // An empty record is valid and gives no strings. The rules rely on this return, since they
        // read lines[0] without a test.
        if (lines.empty()) {
            return true;
        }
        // A record written with line: goes in string by string, past the rules of its kind; mixing
        // it with other labels would leave those rules half applied.
        int raw = count(Label::line);
        if (raw > 0) {
            if (raw != static_cast<int>(lines.size())) {
                return fail(lines[0].line, "a record of line: lines holds no other labels");
            }
            for (const LabelledLine& l : lines) {
                put(l.bytes, l.line);
            }
            return true;
        }
        switch (kind) {
            case Kind::problems:
                return problems();
            case Kind::steps:
                return steps();
            case Kind::examples:
                return examples();
            case Kind::list:
                for (const LabelledLine& l : lines) {
                    put(l.bytes, l.line);
                }
                return true;
        }
        return true;
    }
};

}  // namespace

const char* kind_name(Kind kind) {
    return KIND_NAMES[static_cast<int>(kind)];
}

// The match is exact, capitals included, and kind is left alone when nothing matches.
bool parse_kind(const std::string& name, Kind& kind) {
    for (int k = 0; k < 4; ++k) {
        if (name == KIND_NAMES[k]) {
            kind = static_cast<Kind>(k);
            return true;
        }
    }
    return false;
}

Kind guess_kind(const std::string& name) {
    std::string upper;
    for (char c : name) {
        upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    if (upper == "FILEFILE") {
        return Kind::list;
    }
    // The first letter must be a small t or e, and the rest needs a capital and no small letter.
    // "tADD" gives steps and "eADD2" examples, while "test" and "t12" fall through to problems.
    if (name.size() > 1 && (name[0] == 't' || name[0] == 'e')) {
        bool capitals = false;
        bool small = false;
        for (char c : name.substr(1)) {
            capitals |= std::isupper(static_cast<unsigned char>(c)) != 0;
            small |= std::islower(static_cast<unsigned char>(c)) != 0;
        }
        if (capitals && !small) {
            return name[0] == 't' ? Kind::steps : Kind::examples;
        }
    }
    return Kind::problems;
}

const char* label_name(Label label) {
    return LABEL_NAMES[static_cast<int>(label)];
}

// The search ends at Label::line, so "either order" is never found here.
bool parse_label(const std::string& name, Label& label) {
    for (int k = 0; k <= static_cast<int>(Label::line); ++k) {
        if (name == LABEL_NAMES[k]) {
            label = static_cast<Label>(k);
            return true;
        }
    }
    return false;
}

bool label_fits(Kind kind, Label label) {
    switch (label) {
        case Label::line:
            return true;
        case Label::problem:
            return kind == Kind::problems || kind == Kind::examples;
        case Label::answer:
        case Label::hint:
        case Label::worked:
        case Label::either:
            return kind == Kind::problems;
        case Label::step:
            return kind == Kind::steps;
        case Label::more:
            return kind == Kind::steps || kind == Kind::examples;
        case Label::result:
            return kind == Kind::examples;
        case Label::name:
            return kind == Kind::list;
    }
    return false;
}

// Step and list text is read without exponents and fractions, so ^ and braces stand for themselves
// there. line: text is read with them in every kind, and only answer: uses the [ ] marks.
TextMode label_mode(Kind kind, Label label) {
    bool plain = label == Label::step || label == Label::name ||
                 (label == Label::more && kind == Kind::steps);
    return TextMode{!plain, label == Label::answer};
}

std::vector<std::string> labels_of(Kind kind) {
    // These four are not in Label, so they are added by hand. For a list, name: and line: follow
    // them.
    std::vector<std::string> names = {"header:", "entry:", "lead:", "tail:"};
    for (int k = 0; k <= static_cast<int>(Label::line); ++k) {
        if (label_fits(kind, static_cast<Label>(k))) {
            names.push_back(std::string(LABEL_NAMES[k]) + ":");
        }
    }
    return names;
}

bool assemble_record(Kind kind, const std::vector<LabelledLine>& lines, Strings& strings,
                     std::vector<int>& string_lines, std::string& error, int& error_line) {
    // Cleared first, so nothing of an earlier record stays. error and error_line are written only
    // on a fault.
    strings.clear();
    string_lines.clear();
    Assembly assembly{lines, strings, string_lines, error, error_line};
    return assembly.run(kind);
}

}  // namespace quad_disk
