// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing math text in its two layouts, and the marks of the answer blanks.
// Every position is found by measuring from the start of the line, so a typed
// answer drawn later with draw_char lands exactly on its blank.
#include "text/draw_math.h"

#include <cstring>

#include "device/screen.h"
#include "platform/aid.h"
#include "text/font.h"
#include "text/glyphs.h"
#include "text/math_text.h"
#include "text/math_words.h"
#include "text/measure.h"
#include "text/print.h"

namespace {

constexpr std::uint8_t BAR = 0xFF;

struct Layout {
    int (*width)(const char*, int);
    int (*char_row)(const char*, int);
    int bar_row;  // below the text cursor
    bool small_glyphs;
    int top, bottom;  // the rows a line takes, from the text cursor's
};

constexpr Layout LARGE_LAYOUT{large_text_width, large_char_row, 7, false, -2, 17};
constexpr Layout SMALL_LAYOUT{small_text_width, small_char_row, 4, true, -4, 13};

// The line's words in the place it takes at the text cursor.
void line_words(const char* s, const char* blanks, const Layout& layout, bool said) {
    static char words[MATH_WORDS_SIZE];
    math_words(s, blanks, words, MATH_WORDS_SIZE);
    const int width = layout.width(s, static_cast<int>(std::strlen(s)));
    aid::shown(text_row + layout.top, text_row + layout.bottom, text_col, text_col + width - 1,
               words, said);
}

// A bar cell under every character of a fraction's part; the closing byte of a
// part adds one only when no character stands before it (an empty part).
bool bar_at(const char* s, int i) {
    const unsigned char c = s[i];
    const bool after_char = i > 0 && in_large_alphabet(s[i - 1]);
    if (in_numerator(s, i)) {
        return !(c == FRAC_MID && after_char);
    }
    if (in_denominator(s, i)) {
        return !(c == FRAC_CLOSE && after_char);
    }
    return false;
}

void draw_math(const char* s, const Layout& layout) {
    for (int i = 0; s[i]; ++i) {
        const int x = text_col + layout.width(s, i);
        if (bar_at(s, i)) {
            const int row = text_row + layout.bar_row;
            fill_pattern(row, row, x, x, BAR);
        }
        const unsigned char c = s[i];
        if (!in_large_alphabet(c)) {
            continue;
        }
        const int row = layout.char_row(s, i);
        if (layout.small_glyphs) {
            // Worked examples show fixed characters inverse and blanks as glyphs.
            draw_small_glyph(c, row, x);
        } else {
            const int small = in_exponent(s, i) || in_numerator(s, i) || in_denominator(s, i);
            draw_char(c, small, row, x);  // exponents and fractions in the small font
        }
    }
}

}  // namespace

void draw_char(int ch, int small, int row, int col) {
    ch &= 0xFF;
    const int w = glyph_width(ch, small);
    const int h = glyph_height(ch, small);
    if (is_answer_blank(ch) && !is_operator_char(ch)) {  // a letter or digit
        // An underline on the glyph's last row, short of its edges.
        const int line = row + h - 1;
        xor_pattern(line, line, col, col, w == 1 ? 0x7E : 0x7F);
        if (w == 2) {
            xor_pattern(line, line, col + 1, col + 1, 0xFE);
        }
    } else if (is_answer_blank(ch)) {
        // An operator's blank is a small block in the middle of its place.
        xor_pattern(row + h - 8, row + h - 5, col, col, 0x07);
        xor_pattern(row + h - 8, row + h - 5, col + w - 1, col + w - 1, 0xE0);
    } else {
        const int c = ch & 0x7F;
        if (small && c >= 32 && c <= 126) {
            draw_small_glyph(c, row, col);
        } else if (!small) {
            draw_large_glyph(0, 16, c, row, col);
        }
    }
}

void draw_math_large(const char* s) {
    draw_math(s, LARGE_LAYOUT);
    line_words(s, s, LARGE_LAYOUT, true);
}

void draw_math_small(const char* s) {
    draw_math(s, SMALL_LAYOUT);
    line_words(s, nullptr, SMALL_LAYOUT, true);
}

void answer_line_changed(const char* line, const char* blanks) {
    line_words(line, blanks, LARGE_LAYOUT, false);
}
