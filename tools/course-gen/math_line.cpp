// SPDX-License-Identifier: GPL-3.0-or-later
#include "course-gen/math_line.h"

#include "text/math_text.h"

namespace course {

namespace {

// The characters drawable accepts. They are listed without fixed marks, so a byte must be masked
// with 0x7F before it is looked up here.
constexpr std::string_view LARGE_ALPHABET_CHARS =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz+-*%()[]><|@0123456789=. !$#";
// One column instead of two at the base line of the large layout. Exponents, fractions and the
// small layout count one column for every character and do not consult this list.
constexpr std::string_view NARROW = "Iijl*()[]|.!";

// Shared by put, put_exp and put_frac. A typed character on an answer line goes into both strings,
// unmarked; a printed one goes only into bytes, with its mark. On a plain line typed has no
// effect.
void put_chars(MathLine& line, std::string_view text, bool typed) {
    for (char c : text) {
        // Spaces between terms are printed even inside a typed answer: a blank space
        // would ask the student to type one.
        const bool blank = line.answer && typed && c != ' ';
        if (blank) {
            line.typing += c;
            line.bytes += c;
        } else if (line.answer) {
            line.bytes += static_cast<char>(static_cast<unsigned char>(c) | FIXED_BIT);
        } else {
            line.bytes += c;
        }
    }
}

// One pass over the bytes, giving each character its columns: the large layout's
// two or one for base characters, one inside an exponent, and a fraction as wide
// as its longer part (at least one).
int width(std::string_view bytes, bool small) {
    int w = 0;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const unsigned char b = static_cast<unsigned char>(bytes[i]);
        // The byte is compared as unsigned: a marked character held in a signed char would be
        // negative and be taken for markup.
        if (b >= 32) {
            const char c = static_cast<char>(b & 0x7F);
            w += (small || NARROW.find(c) != std::string_view::npos) ? 1 : 2;
            ++i;
        } else if (b == EXP_OPEN) {
            ++i;
            while (i < bytes.size() && static_cast<unsigned char>(bytes[i]) >= 32) {
                ++w;
                ++i;
            }
            // Steps over the closing byte. If the text ended early, i merely passes the end and
            // the outer loop stops.
            ++i;
        } else {
            // Any other byte below 32 is taken as the start of a fraction. Two runs of characters
            // follow, each ended by one markup byte: 12 over 5 counts 2 and 1, so it adds 2
            // columns.
            int part[2] = {0, 0};
            ++i;
            for (int k = 0; k < 2; ++k) {
                while (i < bytes.size() && static_cast<unsigned char>(bytes[i]) >= 32) {
                    ++part[k];
                    ++i;
                }
                ++i;
            }
            int longer = part[0] > part[1] ? part[0] : part[1];
            w += longer > 1 ? longer : 1;
        }
    }
    return w;
}

}  // namespace

MathLine plain_line() {
    return MathLine{};
}

MathLine answer_line() {
    MathLine line;
    line.answer = true;
    return line;
}

void put(MathLine& line, std::string_view text, bool typed) {
    put_chars(line, text, typed);
}

void put_exp(MathLine& line, std::string_view text, bool typed) {
    // Markup bytes bypass put_chars, so they carry no mark and never enter typing.
    line.bytes += static_cast<char>(EXP_OPEN);
    put_chars(line, text, typed);
    line.bytes += static_cast<char>(EXP_CLOSE);
}

void put_frac(MathLine& line, std::string_view num, std::string_view den, bool typed) {
    line.bytes += static_cast<char>(FRAC_OPEN);
    put_chars(line, num, typed);
    line.bytes += static_cast<char>(FRAC_MID);
    put_chars(line, den, typed);
    line.bytes += static_cast<char>(FRAC_CLOSE);
}

int large_width(std::string_view bytes) {
    return width(bytes, false);
}

int small_width(std::string_view bytes) {
    return width(bytes, true);
}

bool drawable(std::string_view bytes) {
    for (char b : bytes) {
        const unsigned char u = static_cast<unsigned char>(b);
        // Markup bytes have no glyph of their own and are passed over.
        if (u >= 32 &&
            LARGE_ALPHABET_CHARS.find(static_cast<char>(u & 0x7F)) == std::string_view::npos) {
            return false;
        }
    }
    return true;
}

// One way only: a printed [ comes out the same as the start of a fraction, so the result cannot be
// turned back into bytes.
std::string readable(std::string_view bytes) {
    std::string out;
    for (char b : bytes) {
        const unsigned char u = static_cast<unsigned char>(b);
        switch (u) {
            case EXP_OPEN:
                out += "^{";
                break;
            case EXP_CLOSE:
                out += "}";
                break;
            case FRAC_OPEN:
                out += "[";
                break;
            case FRAC_MID:
                out += "|";
                break;
            case FRAC_CLOSE:
                out += "]";
                break;
            default:
                out += static_cast<char>(u & 0x7F);
        }
    }
    return out;
}

}  // namespace course
