// SPDX-License-Identifier: GPL-3.0-or-later
// The readable notation of one string: exponents, fractions, the span that flips
// the fixed bit, and escapes (docs/source-format.md).
#pragma once

#include <string>
#include <string_view>

namespace quad_disk {

struct TextMode {
    bool math;    // ^ { } / make exponents and fractions
    bool answer;  // [ ] marks the typed part and everything else is fixed; else ` ` marks fixed
};

struct TextError {
    int column = 0;  // 1-based, in the text
    std::string message;
};

// The bytes a text stands for; false with the column and the fault.
bool encode_text(std::string_view text, TextMode mode, std::string& bytes, TextError& error);
// A text that encodes back to exactly these bytes.
std::string decode_text(std::string_view bytes, TextMode mode);

}  // namespace quad_disk
