// SPDX-License-Identifier: GPL-3.0-or-later
// The system's print spooler, lp, given a finished report.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace pc {

// lp answers at once when the spooler is up, and in a few seconds when it is
// not; past this it has hung, and the student is not kept waiting on it.
constexpr int LP_TIMEOUT_MS = 20'000;

// Hands the file to lp, with no shell between, and waits for lp to end; while
// it waits, meanwhile is called every few milliseconds with the wall time that
// passed since its last call (so that a window goes on showing itself). lp's
// exit status tells whether it took the file: a program lp leaves behind with
// its standard error is not waited for. One that has not ended by timeout_ms
// is killed with every process it started. Returns an empty string when lp
// took the file, or else why it did not, in a few words for standard error
// (lp's own message when it gave one). What lp says when all is well ("request
// id is ...") goes nowhere.
std::string spool_report(const std::string& path,
                         const std::function<void(std::int64_t ns)>& meanwhile,
                         int timeout_ms = LP_TIMEOUT_MS);

}  // namespace pc
