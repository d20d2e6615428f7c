// SPDX-License-Identifier: GPL-3.0-or-later
// The editor of one answer line: a blinking bar moves from blank to blank and
// typed characters are stored and drawn in place.
#pragma once

constexpr int LINE_HINT = -2;
constexpr int LINE_PREVIOUS = -1;
constexpr int LINE_LEAVE = 0;
constexpr int LINE_NEXT = 1;
constexpr int LINE_CHECK = 9;

// Edits line in place; blanks is the line as first shown, before any typing
// (the same length), which tells the sign blanks from the others.
int edit_answer_line(int row, int column, char* line, const char* blanks);
int next_slot(const char* line, int i);
int previous_slot(const char* line, int i);
// Offers a tap place on every blank of line, at (row, column): the keys
// to_line (a key script) reach the line's first blank from any, then a Right
// for each blank before the tapped one.
void offer_slot_taps(int row, int column, const char* line, const char* to_line);
// The code of the next key, read while the bar blinks at slot p (it is off when
// the key is read).
int wait_key_in_slot(const char* line, int p);
// Inverts the bar of slot p, measured from the text cursor.
void toggle_slot_cursor(const char* line, int p);
