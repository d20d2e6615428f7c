// SPDX-License-Identifier: GPL-3.0-or-later
// The way back from bytes to the notation: each byte as the character or
// construct that encodes to it, and \xHH for what nothing else writes.
#include <cctype>
#include <cstdio>

#include "quad-disk/notation.h"
#include "text/math_text.h"

namespace quad_disk {

namespace {

// Reads the bytes once and writes the notation to out. span is the state the encoder will be in at
// the end of out, so that each character gets back its fixed bit.
struct Decoder {
    std::string_view bytes;
    TextMode mode;
    std::string out;
    bool span = false;

    char open_span() const { return mode.answer ? '[' : '`'; }
    char close_span() const { return mode.answer ? ']' : '`'; }

    static std::string hex(unsigned char b) {
        // Always two digits, because the encoder takes exactly two after \x.
        char text[8];
        std::snprintf(text, sizeof text, "\\x%02X", b);
        return text;
    }

    // These characters would act as marks when read back, so they get a backslash. Without math, ^
    // and braces are ordinary text.
    bool special(char c) const {
        return c == '\\' || c == open_span() || c == close_span() ||
               (mode.math && (c == '^' || c == '{' || c == '}'));
    }

    void set_span(bool want) {
        // A mark is written only when the state changes, so neighbours of the same kind share one
        // span.
        if (want != span) {
            out += want ? open_span() : close_span();
            span = want;
        }
    }

    // One byte of 32 or more: a character with its fixedness.
    void character(unsigned char b) {
        unsigned char c = b & 0x7F;
        // The low seven bits are no printable character, as with 0x85, so the whole byte is
        // written in hex. The span stays as it is, since the encoder ignores it for \x.
        if (c < 32 || c == 127) {
            out += hex(b);
            return;
        }
        // The encoder's fixed_bit turned round: in ordinary text a fixed byte needs a span, in an
        // answer one that is not fixed does.
        set_span(((b & FIXED_BIT) != 0) != mode.answer);
        if (special(static_cast<char>(c))) {
            out += '\\';
        }
        out += static_cast<char>(c);
    }

    // The length of the run of character bytes from p to the next byte below 32.
    std::size_t run_length(std::size_t p) const {
        // Bytes below 32 end the run, so a construct holding another construct fails to match in
        // construct.
        std::size_t n = 0;
        while (p + n < bytes.size() && static_cast<unsigned char>(bytes[p + n]) >= 32) {
            ++n;
        }
        return n;
    }

    bool at(std::size_t p, unsigned char b) const {
        // The bounds test lets construct ask for a byte past the end.
        return p < bytes.size() && static_cast<unsigned char>(bytes[p]) == b;
    }

    void characters(std::size_t p, std::size_t n) {
        for (std::size_t k = 0; k < n; ++k) {
            character(static_cast<unsigned char>(bytes[p + k]));
        }
    }

    // A well-formed exponent or fraction at p; its length, or 0.
    std::size_t construct(std::size_t p) {
        unsigned char b = static_cast<unsigned char>(bytes[p]);
        if (b == EXP_OPEN) {
            std::size_t n = run_length(p + 1);
            // Every return of 0 comes before anything is added to out, so run can still write the
            // byte as hex.
            if (!at(p + 1 + n, EXP_CLOSE)) {
                return 0;
            }
            // With any other length this is 0, which is not alphanumeric, so the braces are used.
            unsigned char only = n == 1 ? static_cast<unsigned char>(bytes[p + 1]) : 0;
            bool plain =
                std::isalnum(only & 0x7F) && ((only & FIXED_BIT) != 0) == (span != mode.answer);
            // The short form also needs the current span to suit the character, because no span
            // mark may follow ^. Outside a span in ordinary text, a 2 gives "^2", while "10" gives
            // "^{10}" and a fixed 2 opens its span inside the braces.
            if (plain) {
                out += '^';
                out += static_cast<char>(only & 0x7F);
            } else {
                out += "^{";
                characters(p + 1, n);
                out += '}';
            }
            return n + 2;
        }
        if (b == FRAC_OPEN) {
            std::size_t num = run_length(p + 1);
            std::size_t mid = p + 1 + num;
            if (!at(mid, FRAC_MID)) {
                return 0;
            }
            std::size_t den = run_length(mid + 1);
            if (!at(mid + 1 + den, FRAC_CLOSE)) {
                return 0;
            }
            out += '{';
            characters(p + 1, num);
            out += "}/{";
            characters(mid + 1, den);
            out += '}';
            // Both runs and the three markers: one half is five bytes.
            return num + den + 3;
        }
        return 0;
    }

    std::string run() {
        for (std::size_t p = 0; p < bytes.size();) {
            unsigned char b = static_cast<unsigned char>(bytes[p]);
            if (b >= 32) {
                character(b);
                ++p;
                continue;
            }
            // Without math, or when the construct is broken, only this one byte becomes \xHH and
            // the bytes after it are read on their own.
            std::size_t n = mode.math ? construct(p) : 0;
            if (n == 0) {
                out += hex(b);
                n = 1;
            }
            p += n;
        }
        // Closed before the ends are looked at, so that a closing mark counts as the last
        // character.
        set_span(false);
        // A bare blank at either end is written as \s. A text of one blank is changed once, as it
        // then ends in s.
        if (!out.empty() && out.front() == ' ') {
            out.replace(0, 1, "\\s");
        }
        if (!out.empty() && out.back() == ' ') {
            out.replace(out.size() - 1, 1, "\\s");
        }
        return out;
    }
};

}  // namespace

std::string decode_text(std::string_view bytes, TextMode mode) {
    Decoder decoder{bytes, mode, {}};
    return decoder.run();
}

}  // namespace quad_disk
