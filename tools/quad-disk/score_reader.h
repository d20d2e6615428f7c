// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the scores.csv files the tutor keeps beside its reports: a line a
// run, under a header line that names the columns. The columns are found by
// their names, so that a file of an older tutor (without the columns added
// since) reads as well as a newer one with more; a line that is not a run is
// named and left out, never guessed at.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quad_disk {

// One run as its line tells it. Text shows control bytes as cat -v does (^[).
struct ScoreRun {
    std::string name, date, file;
    int attempted = 0, correct = 0, percentage = 0;
    std::vector<int> missed;  // the numbers of the missed problems, as written
};

// The columns the summary reads, by their names in the header line.
extern const char* const SCORE_COLUMNS[];
extern const int SCORE_COLUMN_COUNT;

// Text with its capitals made small: columns, students and topics are matched so.
std::string folded_case(std::string_view text);

// The runs of one file's text. Each line left out is said in notes as
// "path:line: why"; a line with nothing attempted is no result and is left out
// without a word.
void read_score_text(const std::string& path, std::string_view text, std::vector<ScoreRun>& runs,
                     std::vector<std::string>& notes);

}  // namespace quad_disk
