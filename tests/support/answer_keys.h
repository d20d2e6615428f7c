// SPDX-License-Identifier: GPL-3.0-or-later
// Keys that answer a problem the way a student types it.
#pragma once

#include <string>

namespace test_support {

// The blanks of an answer line, in order: what the student types to fill it.
std::string typed_blanks(const char* line);

}  // namespace test_support
