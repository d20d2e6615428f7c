// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard as the lesson sees it: BIOS keystrokes turned into one code.
#include "device/keys.h"

#include "platform/pc.h"

namespace {

constexpr int SCAN_UP = 72;
constexpr int SCAN_DOWN = 80;
constexpr int SCAN_RIGHT = 77;
constexpr int SCAN_LEFT = 75;
constexpr int SCAN_DEL = 83;

}  // namespace

int key_waiting() {
    return pc::key_peek();
}

bool read_enter_or_esc() {
    for (;;) {
        const int key = read_key();
        if (key == KEY_ENTER || key == KEY_ESC)
            return key == KEY_ENTER;
    }
}

int read_key() {
    const pc::KeyStroke key = pc::key_read();
    if (key.code != 0) {
        return key.code;
    }
    // Keys without a character arrive as their scan code; only the arrows and
    // Del are given codes of their own. The others are lifted above every
    // character code, so that no field takes F1 for a ';'.
    switch (key.scan) {
        case SCAN_UP:
            return KEY_UP;
        case SCAN_DOWN:
            return KEY_DOWN;
        case SCAN_RIGHT:
            return KEY_RIGHT;
        case SCAN_LEFT:
            return KEY_LEFT;
        case SCAN_DEL:
            return KEY_DEL;
        default:
            return KEY_EXTENDED + key.scan;
    }
}
