// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/math_notation.h"

#include "text/math_text.h"

namespace test_support {

// Brackets switch typed on and off and leave no output themselves. For example, "x^{2}" becomes x
// with FIXED_BIT, EXP_OPEN, 2 with FIXED_BIT, EXP_CLOSE.
std::string math_line(const std::string& notation) {
    std::string out;
    bool typed = false, in_exponent = false;
    for (std::size_t i = 0; i < notation.size(); ++i) {
        const char c = notation[i];
        if (c == '[' || c == ']') {
            typed = c == '[';
        } else if (c == '^' && i + 1 < notation.size() && notation[i + 1] == '{') {
            out += static_cast<char>(EXP_OPEN);
            in_exponent = true;
            ++i;
        } else if (c == '}' && in_exponent) {
            // The first closing brace after "^{" ends the exponent, so in "{x^{2}|3}" the first
            // one gives EXP_CLOSE and the last one FRAC_CLOSE.
            out += static_cast<char>(EXP_CLOSE);
            in_exponent = false;
        } else if (c == '{' || c == '|' || c == '}') {
            out += static_cast<char>(c == '{' ? FRAC_OPEN : c == '|' ? FRAC_MID : FRAC_CLOSE);
        } else {
            out += typed ? c : static_cast<char>(static_cast<unsigned char>(c) | FIXED_BIT);
        }
    }
    return out;
}

}  // namespace test_support
