// Placeholder: replaced by the fonts and glyph drawing.
#include "text/font.h"

#include <cstdlib>

std::uint8_t small_font[SMALL_FONT_BYTES];
std::uint8_t large_font[LARGE_FONT_BYTES];
const char LARGE_ALPHABET[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz+-*%()[]><|@0123456789=. !$#";
const char NARROW_GLYPHS[] = "Iijl*()[]|.!";
void load_fonts() {
    std::abort();
}
bool in_large_alphabet(int) {
    std::abort();
}
int glyph_width(int, int) {
    std::abort();
}
int glyph_height(int, int) {
    std::abort();
}
void draw_small_glyph(int, int, int) {
    std::abort();
}
void draw_large_glyph(int, int, int, int, int) {
    std::abort();
}
