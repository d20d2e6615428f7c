// SPDX-License-Identifier: GPL-3.0-or-later
// Key codes as read_key returns them: the character code of a key, the four
// arrows and Del mapped, and else KEY_EXTENDED plus the key's scan code.
#pragma once

constexpr int KEY_UP = 11;
constexpr int KEY_DOWN = 2;
constexpr int KEY_RIGHT = 21;
constexpr int KEY_LEFT = 8;  // also Backspace
constexpr int KEY_DEL = 4;
constexpr int KEY_ENTER = 13;
constexpr int KEY_ESC = 27;
constexpr int KEY_PROMPT = 16;  // Ctrl-P
// Added to the scan code of a key that has no character (Home, End, PgUp, PgDn,
// Ins, F1..F10, Alt and a letter), so that none of them reads as a character:
// Home's scan code alone would type a G.
constexpr int KEY_EXTENDED = 256;

int key_waiting();  // non-zero when a keystroke waits; it stays in the buffer
int read_key();     // waits, takes the keystroke and returns its code

// Reads keys until Enter (true) or Esc (false), discarding the others: the
// answer of every prompt that goes on with Enter and backs out with Esc.
bool read_enter_or_esc();
