// SPDX-License-Identifier: GPL-3.0-or-later
// scores.csv: one line for every report kept in the folder, for a teacher to
// open in a spreadsheet. RFC 4180: comma-separated, CR LF, text in double
// quotes with its own quotes doubled, and a header line first.
#pragma once

#include <string>

#include "platform/hardware/pc_types.h"

namespace pc {

constexpr const char* SCORES_FILE = "scores.csv";

// The header line, CR LF included.
const char* score_header();

// The report's line, CR LF included. Text fields lose their outer blanks; one
// that a spreadsheet would take for a formula (=, +, -, @ first) gets an
// apostrophe before it, so that it shows as the text it is.
std::string score_csv_line(const ScoreLine& score);

// Adds the line at the end of the file, after the header when the file is new
// or empty; earlier lines are never touched. Many runs may add to one file at
// once (a lab's shared folder): each holds the file's lock for its line. Returns an empty string,
// or why the line could not be added.
std::string append_score(const std::string& path, const ScoreLine& score);

}  // namespace pc
