// Key codes as read_key returns them: the character code of a key, the four
// arrows and Del mapped, and else the key's scan code.
#pragma once

constexpr int KEY_UP = 11;
constexpr int KEY_DOWN = 2;
constexpr int KEY_RIGHT = 21;
constexpr int KEY_LEFT = 8;  // also Backspace
constexpr int KEY_DEL = 4;
constexpr int KEY_ENTER = 13;
constexpr int KEY_ESC = 27;
constexpr int KEY_PROMPT = 16;  // Ctrl-P

int key_waiting();  // non-zero when a keystroke waits; it stays in the buffer
int read_key();     // waits, takes the keystroke and returns its code (0..255)
