// SPDX-License-Identifier: GPL-3.0-or-later
// Lines of math text as the disk stores them, built piece by piece. An answer
// line marks every printed character fixed and keeps, beside its bytes, the
// characters a student types into its blanks; other lines carry no marks.
#pragma once

#include <string>
#include <string_view>

#include "practice/problem_screen.h"
#include "practice/study_screen.h"

namespace course {

struct MathLine {
    bool answer = false;  // fixed marks on printed characters, typed characters left as blanks
    std::string bytes;    // markup bytes and characters, as stored in the record
    std::string typing;   // answer lines: what the student types, blank by blank
};

// An empty line: plain, or an answer line whose printed characters get fixed marks.
MathLine plain_line();
MathLine answer_line();

// Characters at the base line. typed: the student types them (answer lines only).
void put(MathLine& line, std::string_view text, bool typed = false);
// Characters raised as an exponent.
void put_exp(MathLine& line, std::string_view text, bool typed = false);
// A fraction, numerator over denominator.
void put_frac(MathLine& line, std::string_view num, std::string_view den, bool typed = false);

// Columns the whole line takes in the large layout (problem, answer and hint lines)
// and in the small layout (worked examples).
int large_width(std::string_view bytes);
int small_width(std::string_view bytes);

// True when every character of the line has a glyph in the large font; others would
// keep their room on screen but never show.
bool drawable(std::string_view bytes);

// The bytes with fixed marks removed and markup spelled out (^{..} and [..|..]), for
// messages and for comparing lines as text.
std::string readable(std::string_view bytes);

constexpr int LARGE_COLUMNS = LARGE_LINE_COLUMNS;  // a problem, answer or hint line
// The course leaves the study panels' last column blank, as their first, so
// that its lines stand clear of the frame on both sides.
constexpr int STEP_COLUMNS = STEP_TEXT_COLUMNS - 1;        // columns 2 to 37
constexpr int EXAMPLE_COLUMNS = EXAMPLE_TEXT_COLUMNS - 1;  // columns 8 to 37

}  // namespace course
