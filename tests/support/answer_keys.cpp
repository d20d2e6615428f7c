// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/answer_keys.h"

#include "text/math_text.h"

namespace test_support {

// Scans up to the terminating zero, so line must not be null; a line without blanks gives an empty
// string.
std::string typed_blanks(const char* line) {
    std::string keys;
    for (const char* p = line; *p != 0; ++p) {
        if (is_answer_blank(static_cast<unsigned char>(*p)))
            keys += *p;
    }
    return keys;
}

}  // namespace test_support
