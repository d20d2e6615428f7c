// SPDX-License-Identifier: GPL-3.0-or-later
// Judging the typed answer lines against the record's: the exact answer is
// right, and so is any answer that differs from it only in the order of terms
// and factors, in capital letters, or, where the record marks its two answer
// lines interchangeable, in the order of the two lines.
#pragma once

// The first byte of a record's second answer line when the two lines may be
// typed in either order: the two solutions of one equation. It draws nothing and
// takes no room, so a line laid out with it looks as it does without it.
constexpr char EITHER_ORDER = 0x06;

// typed: the two lines as the student filled them (placeholders in the blanks
// left empty); answer: the record's two answer lines.
bool answer_is_right(const char* const typed[2], const char* const answer[2]);
