// SPDX-License-Identifier: GPL-3.0-or-later
// dump: record files back to source. Each record is written with the labels of
// its kind when they give back exactly its strings, and as line: lines otherwise.
#include <string>
#include <vector>

#include "data/file_list.h"
#include "lesson/curriculum.h"
#include "practice/answer_judge.h"
#include "practice/study_screen.h"
#include "quad-disk/checker.h"
#include "quad-disk/command_help.h"
#include "quad-disk/labels.h"
#include "quad-disk/source.h"

namespace quad_disk {

namespace {

using Lines = std::vector<std::pair<Label, std::string>>;  // label and its bytes

// Strings are taken by position: 0 and 1 are the problem, 2 and 3 the answers, and the rest come
// in pairs. An empty result means the record does not have this shape, which sends write_source to
// plain line: lines.
Lines problem_lines(const Strings& s) {
    Lines lines;
    if (s.size() < 4 || s.size() % 2 != 0) {
        return lines;
    }
    // The either-order mark is the first byte of the second answer, so that string is tested for
    // being empty before its first byte is read.
    const bool either = !s[3].empty() && s[3][0] == EITHER_ORDER;
    // The mark is cut off the answer's text because it gets a line of its own below.
    lines = {{Label::problem, s[0]},
             {Label::problem, s[1]},
             {Label::answer, s[2]},
             {Label::answer, either ? s[3].substr(1) : s[3]}};
    if (either) {
        lines.emplace_back(Label::either, "");
    }
    // The last two strings are the worked pair. With eight strings, 4 and 5 are hints (5 + 2 < 8)
    // and 6 and 7 are worked; with six, 4 and 5 are already the worked pair and there are no
    // hints.
    for (std::size_t k = 4; k < s.size(); ++k) {
        lines.emplace_back(k + 2 < s.size() ? Label::hint : Label::worked, s[k]);
    }
    return lines;
}

Lines step_lines(const Strings& s) {
    Lines lines;
    // Without a leading & the first line would come out as more: with no step: before it, so such
    // a text gets no labels at all.
    if (s.empty() || s[0].empty() || s[0][0] != '&') {
        return lines;
    }
    for (const std::string& line : s) {
        // The label stands for the &, which is therefore dropped: "&Add 2." becomes a step: line
        // with "Add 2.". An empty string has no first byte to look at and counts as a more: line.
        bool step = !line.empty() && line[0] == '&';
        lines.emplace_back(step ? Label::step : Label::more, step ? line.substr(1) : line);
    }
    return lines;
}

Lines example_lines(const Strings& s) {
    Lines lines;
    // After the two problem lines the strings run in pairs, a result and its second line, so an
    // odd count cannot be labelled.
    if (s.size() < 2 || s.size() % 2 != 0) {
        return lines;
    }
    for (std::size_t k = 0; k < s.size(); ++k) {
        // For six strings the labels are problem, problem, result, more, result, more.
        lines.emplace_back(k < 2 ? Label::problem : k % 2 == 0 ? Label::result : Label::more, s[k]);
    }
    return lines;
}

// Only proposes labels from the shape of the strings; whether they really give the record back is
// decided in written().
Lines labelled(Kind kind, const Strings& s) {
    switch (kind) {
        case Kind::problems:
            return problem_lines(s);
        case Kind::steps:
            return step_lines(s);
        case Kind::examples:
            return example_lines(s);
        case Kind::list: {
            Lines lines;
            for (const std::string& name : s) {
                lines.emplace_back(Label::name, name);
            }
            return lines;
        }
    }
    return {};
}

// The second of two lines that the parser fills in as empty need not be written.
bool may_omit(Kind kind, const Lines& lines, std::size_t k) {
    Label label = lines[k].first;
    // The line must follow one with the same label and be the last of that run; the size test
    // comes first so that lines[k + 1] is not read past the end. For "problem: a" and an empty
    // second problem line, only the first is written.
    bool second = k > 0 && lines[k - 1].first == label &&
                  (label == Label::problem || label == Label::answer) &&
                  (k + 1 == lines.size() || lines[k + 1].first != label);
    // In an examples file an empty more: line may be left out after any result, while in a steps
    // file it must be written, since there it is a line of the step.
    bool more = kind == Kind::examples && label == Label::more;
    return lines[k].second.empty() && (second || more);
}

// The written lines of one record, or an empty list when its labels do not give
// back its strings.
std::vector<std::string> written(Kind kind, const Lines& lines, const Strings& strings) {
    std::vector<std::string> out;
    // Collects what the source lines would be read as, in step with out, so that the record can be
    // put together again and compared. An omitted line enters neither list.
    std::vector<LabelledLine> parsed;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (may_omit(kind, lines, k)) {
            continue;
        }
        auto [label, bytes] = lines[k];
        // This label carries no text, so it is written bare, without a colon, and skips the trip
        // through decode_text and encode_text.
        if (label == Label::either) {
            out.push_back(label_name(label));
            parsed.push_back({label, "", 0});
            continue;
        }
        std::string text = decode_text(bytes, label_mode(kind, label));
        // An empty text gives the label and its colon with no blank after it.
        out.push_back(std::string(label_name(label)) + ":" + (text.empty() ? "" : " ") + text);
        std::string again;
        TextError fault;
        // Encoding uses the same mode as decoding did. Text that cannot be encoded again makes the
        // whole record fail, not just this line.
        if (!encode_text(text, label_mode(kind, label), again, fault)) {
            return {};
        }
        // The re-encoded bytes are kept, not the original ones; otherwise a loss on the way
        // through text would not show in the comparison below.
        parsed.push_back({label, again, 0});
    }
    Strings back;
    std::vector<int> line_numbers;
    std::string error;
    int error_line = 0;
    // Both tests are needed: the lines may be refused outright, or be accepted yet give other
    // strings, for instance when an omitted line is not filled in as expected.
    if (!assemble_record(kind, parsed, back, line_numbers, error, error_line) || back != strings) {
        return {};
    }
    return out;
}

void chunks(std::string& out, const char* label, const std::string& bytes) {
    // Cuts the bytes into lines of at most 32, so 70 bytes give lines of 32, 32 and 6. Empty input
    // writes nothing.
    for (std::size_t p = 0; p < bytes.size(); p += 32) {
        out += std::string(label) + ": " +
               decode_text(bytes.substr(p, 32), TextMode{false, false}) + "\n";
    }
}

// Hints are shown only in Build Your Skill, which runs a course's L file (the
// topic's file name after BUILD_PREFIX); a teacher's file runs as Solve It, so
// its starting source shows none.
const char BUILD_YOUR_SKILL_HINTS[] =
    "# A Build Your Skill file may give hints, two lines at a time; the last pair\n"
    "# is the worked answer.\n"
    "hint: product 6\n"
    "hint: and sum 5.\n"
    "worked: 2*3=6 and 2+3=5\n"
    "worked: (x+2)(x+3)\n";
const char SOLVE_IT_NOTE[] =
    "# A teacher's file runs as Solve It, which shows no hints: they belong to the\n"
    "# Build Your Skill files of a course.\n";

// What a new list names when no problems file lies beside it.
const std::vector<std::string> EXAMPLE_NAMES = {"fractions.prb", "signs.prb"};

}  // namespace

// Writes the file line first, then whatever in the file differs from the plain form (header, spare
// table entries, lead and tail bytes), then the records in order.
std::string write_source(const std::string& name, Kind kind, const RecordFile& file) {
    std::string out = "# " + name + ", written by quad-disk dump\n";
    out += "file " + name + " " + kind_name(kind) + "\n";
    int count = static_cast<int>(file.records.size());
    // A header equal to the canonical one for this record count is left out, so a header: line
    // marks a file that departs from it.
    if (file.header != canonical_header(count)) {
        out += "header: " + decode_text(file.header, TextMode{false, false}) + "\n";
    }
    // Looks just at the entries past those in use, up to 255, and writes the ones that are not
    // zero; the used ones get no line.
    for (int k = used_entries(file); k < 256; ++k) {
        if (file.table[k] != 0) {
            out += "entry: " + std::to_string(k) + " " + std::to_string(file.table[k]) + "\n";
        }
    }
    chunks(out, "lead", file.lead);
    chunks(out, "tail", file.tail);
    for (int n = 0; n < count; ++n) {
        const Strings& strings = file.records[n];
        // Records are numbered from 1 in the source but from 0 in the vector.
        out += "\nrecord " + std::to_string(n + 1) + "\n";
        // Labels are tried first. An empty result covers both a shape that has no labels and
        // labels that fail the comparison.
        std::vector<std::string> lines = written(kind, labelled(kind, strings), strings);
        if (lines.empty()) {
            Lines raw;
            for (const std::string& s : strings) {
                raw.emplace_back(Label::line, s);
            }
            // The plain lines pass through the same round trip as the labelled ones.
            lines = written(kind, raw, strings);
        }
        for (const std::string& line : lines) {
            out += line + "\n";
        }
    }
    return out;
}

// Returns a commented sample for a new source file of the given kind. The listed names are used
// for Kind::list alone; the name decides whether a problems sample shows hints.
std::string starting_source(const std::string& name, Kind kind,
                            const std::vector<std::string>& listed) {
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix without scanning the rest of the name.
    const bool named_as_build = name.rfind(BUILD_PREFIX, 0) == 0;
    std::string head = "# " + name +
                       ": build it with the other sources of its disk, check the disk,\n"
                       "# and run the tutor on it:\n"
                       "#   quad-disk build *.qd -o DISK\n"
                       "#   quad-disk check DISK\n"
                       "#   quad-crusher --disk DISK\n"
                       "# (in the repository, build/quad-disk and build/quad-crusher). The whole\n"
                       "# format: " +
                       doc_folder() +
                       "/source-format.md\n"
                       "# (docs/source-format.md in the repository).\n"
                       "# Lines that begin with # are comments.\n\n"
                       "file " +
                       name + " " + kind_name(kind) + "\n";
    switch (kind) {
        case Kind::problems:
            // The limits quoted in the comments of the sample come from the program's own
            // constants, so they follow when a constant changes. The sample records themselves are
            // fixed text and must be kept within those limits by hand.
            return head +
                   "\n# One record a problem: one or two problem lines, one or two answer lines.\n"
                   "# In an answer line the student types what stands in [brackets]; the rest\n"
                   "# is printed. x^2 and x^{10} are exponents, {x+1}/{2} a fraction. Letters\n"
                   "# are shown, and expected, in lower case. A line holds " +
                   std::to_string(LARGE_LINE_COLUMNS) +
                   " columns of the\n"
                   "# large font: about 18 characters, as most take two columns.\n"
                   "record 1\n"
                   "problem: solve for x.\n"
                   "problem: x + 3 = 5\n"
                   "answer: x = [2]\n"
                   "\n"
                   "record 2\n"
                   "problem: factor.\n"
                   "problem: x^2 + 5x + 6\n"
                   "answer: ([x+2])([x+3])\n"
                   "\n"
                   "# The two solutions of one equation may be typed in either order: the\n"
                   "# line either order after the answer lines says so. Other answer lines\n"
                   "# are taken only each in its own place.\n"
                   "record 3\n"
                   "problem: solve by factoring.\n"
                   "problem: x^2 - x - 6 = 0\n"
                   "answer: x = [-][2]\n"
                   "answer: x = [+][3]\n"
                   "either order\n" +
                   (named_as_build ? BUILD_YOUR_SKILL_HINTS : SOLVE_IT_NOTE);
        case Kind::steps:
            return head +
                   "\n# The explanation of each step of the worked examples: a step: line, then\n"
                   "# up to " +
                   std::to_string(STEP_PANEL_LINES - 1) + " more: lines. A line holds " +
                   std::to_string(STEP_TEXT_COLUMNS) +
                   " characters.\n"
                   "step: Take 3 from both sides.\n"
                   "more: What you do to one side,\n"
                   "more: do to the other.\n"
                   "step: Read off the answer.\n";
        case Kind::examples:
            return head +
                   "\n# Two examples: each the problem, then the result of every step of the\n"
                   "# steps file (a result: line and an optional more: line). Text between\n"
                   "# `backquotes` is shown in inverse video.\n"
                   "record 1\n"
                   "problem: x + 3 = 5\n"
                   "result: x + 3 - 3 = 5 - 3\n"
                   "result: x = `2`\n"
                   "\n"
                   "record 2\n"
                   "problem: x + 4 = 9\n"
                   "result: x + 4 - 4 = 9 - 4\n"
                   "result: x = `5`\n";
        case Kind::list: {
            std::string names;
            // Both choices are const vectors of the same type, so the loop runs over one of them
            // in place without a copy.
            for (const std::string& n : listed.empty() ? EXAMPLE_NAMES : listed) {
                names += "name: " + n + "\n";
            }
            // The remark about the neighbouring sources is added only when names were passed in,
            // as it would be untrue of the built-in example names.
            return head +
                   "\n# The teacher's problem files, in the order the chooser shows them: one\n"
                   "# name a line, at most " +
                   std::to_string(FILE_NAME_CHARS) +
                   " characters, each a problems file on this disk.\n" +
                   (listed.empty()
                        ? ""
                        : "# Here, the problems files of the sources beside this one.\n") +
                   names;
        }
    }
    return head;
}

}  // namespace quad_disk
