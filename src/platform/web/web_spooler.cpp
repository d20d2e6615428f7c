// SPDX-License-Identifier: GPL-3.0-or-later
// A web page has no print spooler: the page offers each report as a download.
#include "platform/host/spooler.h"

namespace pc {

std::string spool_report(const std::string&) {
    return "a web page has no print spooler";
}

}  // namespace pc
