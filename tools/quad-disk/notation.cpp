// SPDX-License-Identifier: GPL-3.0-or-later
#include "quad-disk/notation.h"

#include <cctype>

#include "quad-disk/messages.h"
#include "text/math_text.h"

namespace quad_disk {

namespace {

// The construct now open. One value is enough because exponents and fractions do not nest.
enum class Part { none, exponent, numerator, denominator };

bool is_hex(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

// Walks the text once with i and appends to out. span and part are kept apart, so a span may open
// inside an exponent and close after it.
struct Encoder {
    std::string_view text;
    TextMode mode;
    std::string& out;
    TextError& error;
    std::size_t i = 0;
    bool span = false;
    Part part = Part::none;
    bool single_exponent = false;  // ^c: the exponent closes after one character

    char open_span() const { return mode.answer ? '[' : '`'; }
    char close_span() const { return mode.answer ? ']' : '`'; }
    // Outside a span this is 0 in ordinary text and FIXED_BIT in an answer; inside a span it is
    // the other way round.
    unsigned char fixed_bit() const { return span != mode.answer ? FIXED_BIT : 0; }

    bool fail(std::size_t at, std::string message) {
        // The first non-ASCII byte ends the encoding, so the bytes before a reported place are one
        // character each and the offset plus 1 is the column.
        error.column = static_cast<int>(at) + 1;
        error.message = std::move(message);
        return false;
    }

    void put_char(char c) {
        out += static_cast<char>(static_cast<unsigned char>(c) | fixed_bit());
        // Ends the short form: "x^2" becomes x, EXP_OPEN, 2, EXP_CLOSE.
        if (single_exponent) {
            out += static_cast<char>(EXP_CLOSE);
            single_exponent = false;
            part = Part::none;
        }
    }

    // A backslash escape at i; puts its byte.
    bool escape() {
        if (i + 1 >= text.size()) {
            return fail(i, "a backslash at the end of the text: write \\\\ for one");
        }
        char c = text[i + 1];
        // This also gives a blank as a short exponent, "^\s", where a bare blank after ^ is
        // refused.
        if (c == 's') {
            put_char(' ');
            i += 2;
        } else if (c == 'x') {
            if (i + 3 >= text.size() || !is_hex(text[i + 2]) || !is_hex(text[i + 3])) {
                return fail(i, "\\x needs two hex digits, as in \\x1A");
            }
            // The byte goes in exactly as written, without the fixed bit, but it still counts as
            // the one character of a short exponent. Both digits were checked above, so stoi
            // cannot throw.
            out += static_cast<char>(std::stoi(std::string(text.substr(i + 2, 2)), nullptr, 16));
            if (single_exponent) {
                out += static_cast<char>(EXP_CLOSE);
                single_exponent = false;
                part = Part::none;
            }
            i += 4;
        } else if (c > 32 && c < 127 && std::ispunct(static_cast<unsigned char>(c))) {
            put_char(c);
            i += 2;
        } else {
            return fail(i, std::string("unknown escape \\") + c);
        }
        return true;
    }

    // Handles only the mark itself; the text between marks goes back through run, so escapes and
    // spans work there too.
    bool markup(char c) {
        if (c == '^') {
            if (part != Part::none) {
                return fail(i, "an exponent inside an exponent or fraction: they do not nest");
            }
            if (i + 1 >= text.size()) {
                return fail(i, "^ at the end of the text: write \\^ for the character");
            }
            out += static_cast<char>(EXP_OPEN);
            part = Part::exponent;
            if (text[i + 1] == '{') {
                i += 2;
                return true;
            }
            char next = text[i + 1];
            // None of these would be put as a character, or they would be hard to see, so the
            // exponent would have nothing plain to close on.
            if (next == open_span() || next == close_span() || next == '}' || next == ' ') {
                return fail(i + 1, "after ^ comes one character or {...}");
            }
            single_exponent = true;
            // Only the ^ is passed; run then reads the next character or escape, and putting it
            // closes the exponent.
            ++i;
            return true;
        }
        if (c == '{') {
            if (part != Part::none) {
                return fail(i, "a fraction inside an exponent or fraction: they do not nest");
            }
            out += static_cast<char>(FRAC_OPEN);
            part = Part::numerator;
            ++i;
            return true;
        }
        // c == '}'
        if (part == Part::exponent) {
            out += static_cast<char>(EXP_CLOSE);
            part = Part::none;
            ++i;
        } else if (part == Part::numerator) {
            // The three characters must stand together: "{1}/{2}" gives FRAC_OPEN, 1, FRAC_MID, 2,
            // FRAC_CLOSE, while "{1} / {2}" is refused.
            if (text.substr(i, 3) != "}/{") {
                return fail(i, "a fraction is {numerator}/{denominator}; write \\{ \\} for braces");
            }
            out += static_cast<char>(FRAC_MID);
            part = Part::denominator;
            i += 3;
        } else if (part == Part::denominator) {
            out += static_cast<char>(FRAC_CLOSE);
            part = Part::none;
            ++i;
        } else {
            return fail(i, "} without its {: write \\} for the character");
        }
        return true;
    }

    // The order of the tests matters: a backslash is looked at first, so an escaped mark never
    // acts as one. In ordinary text both span marks are the same backtick, and span alone decides
    // whether it opens or closes.
    bool run() {
        std::size_t span_start = 0;
        std::size_t part_start = 0;
        while (i < text.size()) {
            char c = text[i];
            unsigned char u = static_cast<unsigned char>(c);
            if (c == '\\') {
                if (!escape()) {
                    return false;
                }
            } else if (c == open_span() && !span) {
                span = true;
                span_start = i++;
            } else if (c == close_span() && span) {
                span = false;
                ++i;
            } else if (c == close_span()) {
                // Reached only by a ] in an answer, since a backtick outside a span has already
                // opened one.
                return fail(i, std::string(1, c) + " without its " + open_span() + ": write \\" +
                                   c + " for the character");
            } else if (mode.math && (c == '^' || c == '{' || c == '}')) {
                // Noted before markup changes part, so an unclosed construct is reported where it
                // began.
                if (c != '}' && part == Part::none) {
                    part_start = i;
                }
                if (!markup(c)) {
                    return false;
                }
            } else if (u >= 0x80) {
                std::string instead = ascii_instead(text.substr(i));
                return fail(i, instead.empty() ? "not an ASCII character: write \\xHH for a byte"
                                               : "not an ASCII character: write " + instead);
            } else if (u < 32 || u == 127) {
                return fail(i, "a control character: write \\xHH for a byte");
            } else {
                put_char(c);
                ++i;
            }
        }
        if (span) {
            return fail(span_start, std::string(1, open_span()) + " without its " + close_span());
        }
        if (part != Part::none) {
            return fail(part_start, "an exponent or fraction that is not closed");
        }
        return true;
    }
};

}  // namespace

bool encode_text(std::string_view text, TextMode mode, std::string& bytes, TextError& error) {
    // After a fault, bytes holds what was encoded up to that place.
    bytes.clear();
    Encoder encoder{text, mode, bytes, error};
    return encoder.run();
}

}  // namespace quad_disk
