// SPDX-License-Identifier: GPL-3.0-or-later
// What the lesson tells the machine of its screen besides the pixels, for the
// students who listen to it or point at it: the text it shows, as words (the
// page's live region for a screen reader, the window's --speak), and the
// places where a tap answers as keys would. The machine only listens: nothing
// the lesson does depends on it, and a run that no one taps goes as it would
// without it.
#pragma once

namespace aid {

// Places are pixel rows top..bottom and cells (eight pixels) left..right, both
// ends included.

// Text now stands in the place, reading as words; it replaces the text it
// overlaps and is said when the program next looks for a key. said false: the
// text of a place brought up to date by a change already said (a typed
// character). Empty words only clear the place.
void shown(int top, int bottom, int left, int right, const char* words, bool said = true);

// The place was painted over: its text is gone, and so are its tap places.
void cleared(int top, int bottom, int left, int right);

// Said when the program next looks for a key, and kept nowhere: a typed
// character, the item under the bar, where the cursor stands.
void say(const char* words);

// A tap in the place types these keys (a key script as --keys takes it,
// "3<Enter>"), one at a time as the program reads them, until the place is
// withdrawn or painted over.
void tap_place(int top, int bottom, int left, int right, const char* keys);

// Every tap place offered so far is withdrawn.
void no_tap_places();

}  // namespace aid
