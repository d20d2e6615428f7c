// SPDX-License-Identifier: GPL-3.0-or-later
// A web page has no print spooler: the page offers each report as a download.
#include "platform/host/spooler.h"

namespace pc {

std::string spool_report(const std::string&, const std::function<void(std::int64_t)>&, int) {
    return "a web page has no print spooler";
}

}  // namespace pc
