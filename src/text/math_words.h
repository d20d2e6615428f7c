// SPDX-License-Identifier: GPL-3.0-or-later
// A line of math text read aloud: the words a screen reader or a speech
// engine says for what the large font draws, made from the line's own bytes
// (-4 + (-3) is "negative 4 plus negative 3", x^2 - 81 "x squared minus 81",
// 3 over 4 as a fraction "3 over 4", an answer blank "blank").
#pragma once

constexpr int MATH_WORDS_SIZE = 600;  // the words of the widest line and its NUL

// The words of line into out (size bytes, NUL-terminated, cut short rather
// than overrun). blanks tells the answer blanks: nullptr, none (every character
// reads as itself, as the worked examples show them); the line itself, every
// character without FIXED_BIT; an answer line as first shown, every blank whose
// byte the student has not changed.
void math_words(const char* line, const char* blanks, char* out, int size);

// Which blank of the line slot is (1 for the first) and how many it has, read
// as words for the cursor's place: "blank 2 of 3", or "8, blank 2 of 3" when
// the student has typed there.
void cursor_words(const char* line, const char* blanks, int slot, char* out, int size);

// The word of a sign or mark: "minus" (or "negative" where it is unary, a
// term's sign), "plus", "times", "equals", ...; nullptr for one that has none.
const char* sign_word(int c, bool unary);

// A character typed into a blank, as a word: "8", "x", "minus", "space".
void typed_words(int ch, char* out, int size);
