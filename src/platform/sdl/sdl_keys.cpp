#include "platform/sdl/sdl_keys.h"

#include <cstdint>

namespace pc {
namespace {

// SDL's key positions to the PC's scan codes, for the keys that the lesson
// tells apart by scan code or that have no text of their own.
int pc_scan(SDL_Scancode scancode) {
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F10)
        return 59 + (scancode - SDL_SCANCODE_F1);
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
        static constexpr std::uint8_t LETTERS[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23,
                                                     36, 37, 38, 50, 49, 24, 25, 16, 19,
                                                     31, 20, 22, 47, 17, 45, 21, 44};
        return LETTERS[scancode - SDL_SCANCODE_A];
    }
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_0)
        return 2 + (scancode - SDL_SCANCODE_1);
    switch (scancode) {
        case SDL_SCANCODE_ESCAPE:
            return 1;
        case SDL_SCANCODE_BACKSPACE:
            return 14;
        case SDL_SCANCODE_TAB:
            return 15;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return 28;
        case SDL_SCANCODE_SPACE:
            return 57;
        case SDL_SCANCODE_HOME:
            return 71;
        case SDL_SCANCODE_UP:
            return 72;
        case SDL_SCANCODE_PAGEUP:
            return 73;
        case SDL_SCANCODE_LEFT:
            return 75;
        case SDL_SCANCODE_RIGHT:
            return 77;
        case SDL_SCANCODE_END:
            return 79;
        case SDL_SCANCODE_DOWN:
            return 80;
        case SDL_SCANCODE_PAGEDOWN:
            return 81;
        case SDL_SCANCODE_INSERT:
            return 82;
        case SDL_SCANCODE_DELETE:
            return 83;
        default:
            return 0;
    }
}

// The keypad's keys as the cursor keys they double as: 7 Home, 8 Up, 9 PgUp,
// 4 Left, 6 Right, 1 End, 2 Down, 3 PgDn, 0 Ins, . Del (scan codes 71..83).
int keypad_scan(SDL_Scancode scancode) {
    if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_PERIOD) {
        static constexpr std::uint8_t PAD[] = {79, 80, 81, 75, 0, 77, 71, 72, 73, 82, 83};
        return PAD[scancode - SDL_SCANCODE_KP_1];
    }
    return 0;
}

}  // namespace

int sdl_pc_scan(const SDL_Keysym& keysym) {
    int scan = pc_scan(keysym.scancode);
    // The keypad without Num Lock is the PC's cursor pad (with it, digits
    // arrive as text).
    if (scan == 0 && (keysym.mod & KMOD_NUM) == 0)
        scan = keypad_scan(keysym.scancode);
    return scan;
}

Modifier sdl_modifier(Uint16 mod) {
    return (mod & KMOD_ALT) != 0     ? Modifier::alt
           : (mod & KMOD_CTRL) != 0  ? Modifier::ctrl
           : (mod & KMOD_SHIFT) != 0 ? Modifier::shift
                                     : Modifier::none;
}

}  // namespace pc
