// SPDX-License-Identifier: GPL-3.0-or-later
// Judging the typed answer lines against the record's: the exact answer is
// right, and so is any answer that differs from it only in the order of terms
// and factors, in the order of two answer lines that print the same text, or in
// capital letters.
#pragma once

// typed: the two lines as the student filled them (placeholders in the blanks
// left empty); answer: the record's two answer lines.
bool answer_is_right(const char* const typed[2], const char* const answer[2]);
