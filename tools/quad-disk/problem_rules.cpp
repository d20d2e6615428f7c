// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of problem files and of the teacher's FILEFILE.
#include <algorithm>
#include <cstring>

#include "data/file_list.h"
#include "data/record_file.h"
#include "lesson/curriculum.h"
#include "practice/answer_judge.h"
#include "practice/problem_runner.h"
#include "practice/problem_screen.h"
#include "quad-disk/checker_rules.h"
#include "text/font.h"
#include "text/math_text.h"
#include "text/measure.h"

namespace quad_disk {

namespace {

// What to write for a character the large font lacks, where there is something.
std::string instead(const std::string& missing) {
    // The quotes in the pattern tie the search to an entry of the list large_line builds with
    // quoted(), so the hint appears once however many other characters are missing.
    return missing.find("'/'") != std::string::npos ? ": for '/' write a fraction, {a}/{b}" : "";
}

}  // namespace

// Checks one line as the large font would draw it. A markup fault ends the checks at once, so such
// a line gets that single error; the later faults do not exclude each other, and one line can be
// reported both for missing characters and for its width.
void Checker::large_line(int r, int s, const std::string& line) {
    std::string fault = markup_fault(line);
    if (!fault.empty()) {
        error(r, s, fault);
        return;
    }
    std::string missing;
    for (unsigned char b : line) {
        // Bytes below 32 are not reported here. The alphabet is asked about the whole byte, but
        // the message names its low seven bits, so 0xAF and 0x2F are both listed as '/' and the
        // search of the list drops the second.
        if (b >= 32 && !in_large_alphabet(b) &&
            missing.find(quoted(b & 0x7F)) == std::string::npos) {
            missing += (missing.empty() ? "" : ", ") + quoted(b & 0x7F);
        }
    }
    if (!missing.empty()) {
        error(r, s, "the large font cannot draw " + missing + instead(missing));
    }
    int width = large_text_width(line.c_str(), static_cast<int>(line.size()));
    if (width > LARGE_LINE_COLUMNS) {
        error(r, s,
              std::to_string(width) + " columns wide; a line holds " +
                  std::to_string(LARGE_LINE_COLUMNS));
    }
    capitals(r, s, line);
}

// Looks the checked file up in record 1 of FILEFILE, with both names put through upper() so that
// case does not matter. A FILEFILE that is absent, unreadable or without records lists nothing,
// and the answer is false.
bool Checker::listed() const {
    const DiskFile* file_list = disk.find("FILEFILE");
    if (file_list == nullptr || !file_list->readable || file_list->file.records.empty()) {
        return false;
    }
    const Strings& names = file_list->file.records[0];
    return std::any_of(names.begin(), names.end(),
                       [&](const std::string& name) { return upper(name) == upper(f.name); });
}

// Searching backwards from position 0 tests only the start of the name. The prefix alone does not
// decide: what follows it must itself name a file on the disk, so a prefixed name without that
// partner counts as Solve It.
bool build_your_skill(const Disk& disk, const std::string& name) {
    return name.size() > 1 && name.rfind(BUILD_PREFIX, 0) == 0 &&
           disk.find(name.substr(std::strlen(BUILD_PREFIX))) != nullptr;
}

bool Checker::solve_it() const {
    // A teacher's file always runs as Solve It.
    return listed() || !build_your_skill(disk, f.name);
}

// Gives one warning for the whole file, not one a problem: it stands at the first record with
// hints and carries the count of them all.
void Checker::hints_of_listed_file() {
    int first = -1;
    int with_hints = 0;
    for (int r = 0; r < static_cast<int>(records().size()); ++r) {
        if (records()[r].size() > FIRST_HINT) {
            // The counter is tested before it is raised, so first is set only once: with hints in
            // records 2 and 5, first stays 2 and with_hints ends at 2.
            first = with_hints++ == 0 ? r : first;
        }
    }
    if (with_hints > 0 && listed()) {
        warning(first, FIRST_HINT,
                std::to_string(with_hints) + (with_hints == 1 ? " problem has" : " problems have") +
                    " hints, which are never shown: a teacher's file runs as Solve It");
    }
}

// Checks the file as a whole first, then each record by itself. A record or line number of -1
// marks a message that belongs to no single one.
void Checker::problems() {
    int count = static_cast<int>(records().size());
    if (count == 0) {
        error(-1, -1, "the file holds no problems");
    } else if (count < SOLVE_IT_GOAL && solve_it()) {
        warning(-1, -1,
                std::to_string(count) + " problems: a Solve It run rewards " +
                    std::to_string(SOLVE_IT_GOAL) + " correct answers, so it wants " +
                    std::to_string(SOLVE_IT_GOAL));
    }
    for (int r = 0; r < count; ++r) {
        const Strings& s = records()[r];
        int n = static_cast<int>(s.size());
        // The short record is skipped, not only reported, because the code below reads s[2] and
        // s[3] without asking whether they are there.
        if (n < FIRST_HINT) {
            error(
                r, -1,
                std::to_string(n) + " lines; a problem has two problem lines and two answer lines");
            continue;
        }
        // The four lines before the hints are an even number, so an odd total means a hint line
        // without its partner: 7 lines leave 3 hints.
        if (n % 2 != 0) {
            error(r, -1, "hint lines come in pairs");
        }
        if (n > PROBLEM_SLOTS - 1) {
            error(r, -1,
                  std::to_string(n) + " lines; a problem holds at most " +
                      std::to_string(PROBLEM_SLOTS - 1));
        }
        if (pool_bytes(s) > TEXT_POOL_SIZE) {
            error(r, -1,
                  std::to_string(pool_bytes(s)) + " bytes; the text pool holds " +
                      std::to_string(TEXT_POOL_SIZE));
        }
        // Gathered over both answer lines, so a blank in either of them is enough.
        bool blank = false;
        const bool either = !s[3].empty() && s[3][0] == EITHER_ORDER;
        for (int k = 0; k < n; ++k) {
            // The order mark opens the second answer line and is no part of what is drawn.
            const std::string line = k == 3 && either ? s[k].substr(1) : s[k];
            // The mark that may stand was already cut from line, so whatever is found here is out
            // of place, a second mark in the second answer line included. The line is not checked
            // further.
            if (line.find(EITHER_ORDER) != std::string::npos) {
                error(r, k,
                      "byte 6 marks answers in either order; it stands only at the start of the "
                      "second answer line");
                continue;
            }
            large_line(r, k, line);
            if (k == 2 || k == 3) {
                blank |= std::any_of(line.begin(), line.end(),
                                     [](char c) { return is_answer_blank(c); });
                // The stored line is measured, not the one drawn: the order mark takes a byte too
                // and leaves one less for the answer.
                if (s[k].size() >= ANSWER_SIZE) {
                    error(r, k,
                          std::to_string(s[k].size()) + " bytes; an answer line holds " +
                              std::to_string(ANSWER_SIZE - 1));
                }
            }
        }
        // The two lines are compared only once a blank is known to exist; either_order gets the
        // second line without its mark.
        if (!blank) {
            error(r, 2, "the answer lines have no blank for the student to type");
        } else if (either) {
            either_order(r, s[2], s[3].substr(1));
        }
    }
    hints_of_listed_file();
}

// Splits each answer line into its printed characters and a count of its blanks. Only the first
// difference is reported: lines with 2 blanks and 1 get the warning on blanks, and their printed
// text is not compared.
void Checker::either_order(int r, const std::string& first, const std::string& second) {
    std::string printed[2];
    int blanks[2] = {0, 0};
    for (int k = 0; k < 2; ++k) {
        for (char c : k == 0 ? first : second) {
            if (is_answer_blank(c)) {
                ++blanks[k];
            } else {
                printed[k] += c;
            }
        }
    }
    if (blanks[0] == 0 || blanks[1] == 0) {
        error(r, 3, "either order needs two answer lines with blanks");
    } else if (blanks[0] != blanks[1]) {
        warning(r, 3,
                "either order, but the lines have " + std::to_string(blanks[0]) + " and " +
                    std::to_string(blanks[1]) +
                    " blanks: neither answer can be typed in the other's blanks");
    } else if (printed[0] != printed[1]) {
        warning(r, 3, "either order, but the two answer lines print differently");
    }
}

void Checker::list() {
    if (records().empty() || records()[0].empty()) {
        error(-1, -1, "record 1 lists no files");
        return;
    }
    if (records().size() > 1) {
        warning(1, -1, "only record 1 of FILEFILE is read");
    }
    const Strings& names = records()[0];
    int bytes = pool_bytes(names);
    // The pool comes first because a list that overflows it is not read at all; the limit on names
    // matters only for a list that fits.
    if (bytes > TEXT_POOL_SIZE) {
        error(0, -1,
              std::to_string(names.size()) + " names take " + std::to_string(bytes) +
                  " bytes, more than the " + std::to_string(TEXT_POOL_SIZE) +
                  " of the text pool: the tutor cannot read the list");
    } else if (names.size() > MAX_FILE_NAMES) {
        error(0, -1,
              std::to_string(names.size()) + " names; the chooser offers only the first " +
                  std::to_string(MAX_FILE_NAMES));
    }
    for (std::size_t k = 0; k < names.size(); ++k) {
        int s = static_cast<int>(k);
        const std::string& name = names[k];
        if (name.empty()) {
            error(0, s, "an empty name");
            continue;
        }
        if (name.size() > FILE_NAME_CHARS) {
            error(0, s,
                  std::to_string(name.size()) + " characters; the chooser shows " +
                      std::to_string(FILE_NAME_CHARS));
        }
        // Tested before the disk is searched, so a name with a separator, a colon or two dots in a
        // row is never looked up. A name that is merely too long is still looked up.
        if (name.find_first_of("/\\:") != std::string::npos ||
            name.find("..") != std::string::npos) {
            error(0, s, name + " leads off the disk, and the program will not open it");
            continue;
        }
        capitals(0, s, name);
        const DiskFile* named_file = disk.find(name);
        if (named_file == nullptr) {
            error(0, s, name + " is not on the disk");
            continue;
        }
        // The check runs on a copy with its kind set to problems, so the file is held to the rules
        // of a problem file whatever kind the disk gave it, and the disk's own entry keeps its
        // kind.
        DiskFile as_problems = *named_file;
        as_problems.kind = Kind::problems;
        // The messages land in a list of their own and stay out of this report. Only the first
        // error is quoted, as the reason; a file with nothing but warnings passes.
        std::vector<Message> found;
        check_file(disk, as_problems, found);
        auto fault =
            std::find_if(found.begin(), found.end(), [](const Message& m) { return m.error; });
        if (fault != found.end()) {
            error(0, s, name + " does not pass check (" + fault->text + ")");
        }
    }
}

}  // namespace quad_disk
