// SPDX-License-Identifier: GPL-3.0-or-later
// The words of an answer's blanks: the character typed into one, and where
// the cursor stands among them.
#include <cstdio>
#include <cstring>

#include "text/math_text.h"
#include "text/math_words.h"

// Puts an answer's blanks into words. cursor_words counts the blanks along the untouched line and,
// where the slot's byte has since changed, puts the name typed_words gives it in front.
void typed_words(int ch, char* out, int size) {
    if (size <= 0)
        return;
    const int c = ch & 0x7F;
    const char* word = c == ' ' ? "space" : sign_word(c, false);
    if (word != nullptr)
        std::snprintf(out, static_cast<std::size_t>(size), "%s", word);
    else
        std::snprintf(out, static_cast<std::size_t>(size), "%c", c >= 32 && c < 127 ? c : '?');
}

void cursor_words(const char* line, const char* blanks, int slot, char* out, int size) {
    if (size <= 0)
        return;
    out[0] = 0;
    if (line == nullptr || blanks == nullptr)
        return;
    int number = 0, count = 0;
    const int n = static_cast<int>(strnlen(line, MATH_WORDS_SIZE));
    // blanks is read as far as line runs, so it must be at least as long. With blanks at 2, 5 and
    // 6, slot 5 gives "blank 2 of 3"; a slot on no blank leaves number 0.
    for (int i = 0; i < n; ++i) {
        if (!is_answer_blank(static_cast<unsigned char>(blanks[i])))
            continue;
        ++count;
        if (i == slot)
            number = count;
    }
    char typed[16] = "";
    if (slot >= 0 && slot < n && line[slot] != blanks[slot]) {
        typed_words(line[slot], typed, sizeof typed);
        std::strcat(typed, ", ");
    }
    std::snprintf(out, static_cast<std::size_t>(size), "%sblank %d of %d", typed, number, count);
}
