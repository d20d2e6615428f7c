// Placeholder: replaced by the screen primitives.
#include "device/screen.h"

#include <cstdlib>

const std::uint8_t COLOUR_BYTES[4] = {0x00, 0x55, 0xAA, 0xFF};
void set_graphics_mode() {
    std::abort();
}
int row_offset(int) {
    std::abort();
}
std::uint16_t expand_pattern(std::uint8_t) {
    std::abort();
}
void put_cell(int, int, std::uint16_t) {
    std::abort();
}
std::uint16_t get_cell(int, int) {
    std::abort();
}
void fill_rect(int, int, int, int, int) {
    std::abort();
}
void fill_pattern(int, int, int, int, std::uint8_t) {
    std::abort();
}
void xor_pattern(int, int, int, int, std::uint8_t) {
    std::abort();
}
void scroll_down_one(int, int, int, int) {
    std::abort();
}
void clear_screen() {
    std::abort();
}
