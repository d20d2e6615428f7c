// SPDX-License-Identifier: GPL-3.0-or-later
// The system's print spooler, lp, given a finished report.
#pragma once

#include <string>

namespace pc {

// Hands the file to lp, with no shell between, and waits for it to answer.
// Returns an empty string when lp took the file, or else why it did not, in a
// few words for standard error (lp's own message when it gave one). What lp
// says when all is well ("request id is ...") goes nowhere.
std::string spool_report(const std::string& path);

}  // namespace pc
