// SPDX-License-Identifier: GPL-3.0-or-later
// The two fonts: their buffers, their alphabet and metrics, and their loading.
#include "text/font.h"

#include <cstring>

#include "platform/pc.h"

std::uint8_t small_font[SMALL_FONT_BYTES];
std::uint8_t large_font[LARGE_FONT_BYTES];
const char LARGE_ALPHABET[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz+-*%()[]><|@0123456789=. !$#";
const char NARROW_GLYPHS[] = "Iijl*()[]|.!";

namespace {

// Reads a font file into its buffer: a short file as far as it goes, the rest
// of the buffer left zero; a long one as far as the buffer holds. False when
// the file cannot be opened, and the buffer is then zero.
bool load_font(const char* name, std::uint8_t* font, int size) {
    std::memset(font, 0, size);
    const int file = pc::font_open(name, size);
    if (file < 0) {
        return false;
    }
    for (int got = 0; got < size;) {
        const int n = pc::file_read(file, font + got, size - got);
        if (n <= 0 || n > size - got) {
            break;
        }
        got += n;
    }
    pc::file_close(file);
    return true;
}

bool in_table(const char* table, int ch) {
    const int c = ch & 0x7F;
    return c != 0 && std::strchr(table, c) != nullptr;
}

}  // namespace

void load_fonts() {
    if (!load_font("FLOW.SET", small_font, SMALL_FONT_BYTES)) {
        pc::write_stdout("err: couldn't open FLOW.SET\n");
    }
    if (!load_font("LARGE.SET", large_font, LARGE_FONT_BYTES)) {
        pc::write_stdout("err: couldn't open LARGE FONT\n");
    }
}

bool in_large_alphabet(int ch) {
    return in_table(LARGE_ALPHABET, ch);
}

int large_glyph_index(int ch) {
    if (!in_large_alphabet(ch)) {
        return -1;
    }
    return int(std::strchr(LARGE_ALPHABET, ch & 0x7F) - LARGE_ALPHABET);
}

bool is_narrow_glyph(int ch) {
    return in_table(NARROW_GLYPHS, ch);
}

int glyph_width(int ch, int small) {
    if ((ch & 0x7F) < 32) {
        return 0;
    }
    return small || is_narrow_glyph(ch) ? 1 : 2;
}

int glyph_height(int ch, int small) {
    if ((ch & 0x7F) < 32) {
        return 0;
    }
    return small ? 8 : 16;
}
