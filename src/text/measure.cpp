// SPDX-License-Identifier: GPL-3.0-or-later
// Widths of math text in columns, from the left edge of a line to a byte. The
// numerator and the denominator of a fraction both start at its first column.
#include "text/measure.h"

#include <algorithm>

#include "text/font.h"
#include "text/math_text.h"

namespace {

bool is_markup(unsigned char c) {
    return c >= EXP_OPEN && c <= FRAC_CLOSE;
}

// Counts the characters from s[i] up to the next markup byte, the NUL or byte n.
// Other bytes below 32 cannot come from well-formed text; they take no room.
int run_length(const char* s, int& i, int n) {
    int count = 0;
    for (; i < n && s[i] && !is_markup(s[i]); ++i) {
        if ((s[i] & 0xFF) >= 32) {
            ++count;
        }
    }
    return count;
}

// Whether the scan may pass over the markup byte at i (the end of a part).
bool passes(const char* s, int i, int n) {
    return i < n && s[i];
}

int text_width(const char* s, int n, bool small) {
    int w = 0;
    int i = 0;
    while (i < n && s[i]) {
        const unsigned char c = s[i];
        if (c >= 32) {
            w += small || is_narrow_glyph(c) ? 1 : 2;  // bit 7 set on any byte: still a character
            ++i;
        } else if (c == EXP_OPEN) {
            ++i;
            w += run_length(s, i, n);
            if (passes(s, i, n)) {
                ++i;
            }
        } else if (is_markup(c)) {
            // The opening of a fraction; a byte n inside it ends the scan there.
            ++i;
            const int num = run_length(s, i, n);
            if (!passes(s, i, n)) {
                return w + num;
            }
            ++i;
            const int den = run_length(s, i, n);
            if (!passes(s, i, n)) {
                return w + den;
            }
            ++i;
            w += std::max({num, den, 1});
        } else {
            ++i;
        }
    }
    return w;
}

}  // namespace

int large_text_width(const char* s, int n) {
    return text_width(s, n, false);
}

int small_text_width(const char* s, int n) {
    return text_width(s, n, true);
}
