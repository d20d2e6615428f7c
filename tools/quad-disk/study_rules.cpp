// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the two study files of a topic: the steps text (t) and its
// worked examples (e).
#include <algorithm>

#include "data/record_file.h"
#include "practice/study_screen.h"
#include "practice/study_steps.h"
#include "quad-disk/checker_rules.h"
#include "text/measure.h"

namespace quad_disk {

namespace {

// The groups of a steps text: the number of lines of each.
std::vector<int> groups(const Strings& lines) {
    std::vector<int> sizes;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (k == 0 || (!lines[k].empty() && lines[k][0] == '&')) {
            sizes.push_back(0);
        }
        ++sizes.back();
    }
    return sizes;
}

}  // namespace

void Checker::steps() {
    // Nothing below can be checked without lines, so this is the one finding that ends the check
    // early. A record or line of -1 means that the message belongs to no particular one.
    if (records().empty() || records()[0].empty()) {
        error(-1, -1, "record 1, the steps text, is missing or empty");
        return;
    }
    const Strings& lines = records()[0];
    // Records count from 0 in these calls and from 1 in the messages, so 1 here is the second
    // record.
    if (records().size() > 1) {
        warning(1, -1, "only record 1 of a steps file is read");
    }
    if (lines.size() > STEP_LINES) {
        error(0, -1,
              std::to_string(lines.size()) + " lines; the steps text holds " +
                  std::to_string(STEP_LINES));
    }
    std::vector<int> sizes = groups(lines);
    // first is the index of the group's opening line: the step adds the size of the group just
    // checked, then moves g on. Sizes 2 and 1 give first 0, then 2.
    for (std::size_t g = 0, first = 0; g < sizes.size(); first += sizes[g++]) {
        if (sizes[g] > STEP_PANEL_LINES) {
            error(0, static_cast<int>(first),
                  "step " + std::to_string(g + 1) + " has " + std::to_string(sizes[g]) +
                      " lines; the panel holds " + std::to_string(STEP_PANEL_LINES));
        }
    }
    for (std::size_t k = 0; k < lines.size(); ++k) {
        bool group_first = k == 0 || (!lines[k].empty() && lines[k][0] == '&');
        int shown = static_cast<int>(lines[k].size()) - (group_first && !lines[k].empty());
        if (shown > STEP_TEXT_COLUMNS) {
            error(0, static_cast<int>(k),
                  std::to_string(shown) + " characters; a step line holds " +
                      std::to_string(STEP_TEXT_COLUMNS));
        }
        for (unsigned char b : lines[k]) {
            // The top bit is ignored, so 0x8D is judged as 0x0D and refused, while 0xC1 is judged
            // as 0x41 and passes. The break limits this to one message a line.
            if ((b & 0x7F) < 32 || (b & 0x7F) == 127) {
                error(0, static_cast<int>(k), quoted(b) + " cannot be shown in plain text");
                break;
            }
        }
    }
    // The two study files of a topic share their name after the first letter, so "tabc" looks for
    // "eabc".
    if (disk.find("e" + f.name.substr(1)) == nullptr) {
        error(-1, -1, "the examples file e" + f.name.substr(1) + " is not on the disk");
    }
}

// r is the record's index from 0, and steps the number of groups in the steps text, or negative
// when that is unknown.
void Checker::example(int r, const Strings& lines, int steps) {
    int n = static_cast<int>(lines.size());
    if (n > EXAMPLE_LINES) {
        error(r, -1,
              std::to_string(n) + " lines; an example holds " + std::to_string(EXAMPLE_LINES));
    }
    for (int k = 0; k < n; ++k) {
        // Even lines open the problem or a result and must hold something; odd lines are the
        // optional second ones and may be empty.
        if (lines[k].empty() && k % 2 == 0) {
            error(r, k,
                  k == 0 ? "the problem's first line is empty"
                         : "the first line of a result is empty");
        }
        std::string fault = markup_fault(lines[k]);
        if (!fault.empty()) {
            error(r, k, fault);
            // Width is measured only for a line whose markup is sound.
            continue;
        }
        int width = small_text_width(lines[k].c_str(), static_cast<int>(lines[k].size()));
        if (width > EXAMPLE_TEXT_COLUMNS) {
            error(r, k,
                  std::to_string(width) + " columns wide; an example line holds " +
                      std::to_string(EXAMPLE_TEXT_COLUMNS));
        }
    }
    // Empty lines take no room in the panel, so this count can pass where the total number of
    // lines would not.
    int drawn = static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return !l.empty(); }));
    if (drawn > EXAMPLE_PANEL_LINES) {
        error(r, -1,
              std::to_string(drawn) + " lines to draw; the example's panel shows " +
                  std::to_string(EXAMPLE_PANEL_LINES));
    }
    // Two lines belong to the problem, and a last result without its second line still counts:
    // both 5 and 6 lines give 2 results.
    int results = n < 2 ? 0 : (n - 1) / 2;
    // Too few results is an error, too many just a warning; a negative steps skips both
    // comparisons.
    if (steps >= 0 && results < steps) {
        error(r, -1,
              std::to_string(results) + " results for the " + std::to_string(steps) +
                  " steps of the steps text");
    } else if (steps >= 0 && results > steps) {
        warning(r, -1,
                std::to_string(results) + " results for the " + std::to_string(steps) +
                    " steps of the steps text: the arrow never reaches the last ones");
    }
}

void Checker::examples() {
    if (records().size() < 2) {
        error(-1, -1, "an examples file holds two examples, records 1 and 2");
    }
    if (records().size() > 2) {
        warning(2, -1, "only records 1 and 2 of an examples file are read");
    }
    const DiskFile* t = disk.find("t" + f.name.substr(1));
    // Stays at -1 when the steps file cannot be used, which lets the examples still be checked on
    // their own.
    int step_groups = -1;
    int pool = 0;
    if (t == nullptr || !t->readable || t->file.records.empty()) {
        error(-1, -1, "the steps file t" + f.name.substr(1) + " is not on the disk");
    } else {
        // Counted by the same groups() that steps() uses, so both checks agree on what a step is.
        step_groups = static_cast<int>(groups(t->file.records[0]).size());
        pool = pool_bytes(t->file.records[0]);
    }
    // Bounded by the record count as well, so a file with a single example still has that one
    // checked.
    for (int r = 0; r < 2 && r < static_cast<int>(records().size()); ++r) {
        example(r, records()[r], step_groups);
        pool += pool_bytes(records()[r]);
    }
    // The sum covers the steps text and at most two examples; a total equal to the pool size still
    // fits.
    if (pool > TEXT_POOL_SIZE) {
        error(-1, -1,
              "the steps text and both examples take " + std::to_string(pool) +
                  " bytes; they are read together into the " + std::to_string(TEXT_POOL_SIZE) +
                  " of the text pool");
    }
}

}  // namespace quad_disk
