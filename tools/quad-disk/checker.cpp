// SPDX-License-Identifier: GPL-3.0-or-later
#include "quad-disk/checker.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "quad-disk/checker_rules.h"
#include "text/math_text.h"

namespace quad_disk {

// Applies the rules of a file's kind and gathers the findings as messages. check_disk passes each
// file marked checked to check_file, whose Checker serves that one file, and run picks the rules
// by kind. Findings go through error and warning, which add the place and append to the caller's
// list, so messages stand in the order they were found. Lines with capitals are instead counted on
// the way and reported once at the end. The free functions are helpers, such as upper, with which
// Disk::find compares names.
std::string upper(const std::string& s) {
    std::string out;
    for (char c : s) {
        out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return out;
}

// "ab" and an empty string take 3 + 1 = 4 bytes.
int pool_bytes(const Strings& strings) {
    int n = 0;
    for (const std::string& s : strings) {
        n += static_cast<int>(s.size()) + 1;
    }
    return n;
}

std::string quoted(unsigned char c) {
    char text[16];
    if (c >= 32 && c < 127) {
        std::snprintf(text, sizeof text, "'%c'", c);
    } else {
        std::snprintf(text, sizeof text, "byte 0x%02X", c);
    }
    return text;
}

std::string markup_fault(const std::string& s) {
    enum { OUT, EXPONENT, NUMERATOR, DENOMINATOR } state = OUT;
    for (unsigned char b : s) {
        // Without its high bit such a byte would be a control code: 0x83 is refused here, while
        // 0xC1, which is 'A' with that bit, passes as text.
        if (b >= 32 && (b & 0x7F) < 32) {
            return quoted(b) + " is a markup byte with the fixed bit";
        }
        if (b >= 32) {
            continue;
        }
        bool nested = state != OUT && (b == EXP_OPEN || b == FRAC_OPEN);
        if (nested) {
            return "an exponent or fraction inside another: they do not nest";
        }
        if (b == EXP_OPEN) {
            state = EXPONENT;
        } else if (b == FRAC_OPEN) {
            state = NUMERATOR;
        } else if (b == EXP_CLOSE && state == EXPONENT) {
            state = OUT;
        } else if (b == FRAC_MID && state == NUMERATOR) {
            state = DENOMINATOR;
        } else if (b == FRAC_CLOSE && state == DENOMINATOR) {
            // The openers were dealt with above, so what is left in this range is a closer or a
            // fraction's middle that does not suit the state, such as a second middle in one
            // fraction.
            state = OUT;
        } else if (b >= EXP_CLOSE && b <= FRAC_CLOSE) {
            return "markup byte " + std::to_string(b) + " out of place";
        } else {
            return quoted(b) + " is not markup: math text holds only bytes 1 to 5";
        }
    }
    return state == OUT ? "" : "an exponent or fraction is not closed";
}

std::string Checker::where(int r, int s) const {
    if (f.source != nullptr) {
        int line = f.source->line;
        if (r >= 0 && r < static_cast<int>(f.source->record_lines.size())) {
            line = f.source->record_lines[r];
            const std::vector<int>& lines = f.source->string_lines[r];
            if (s >= 0 && s < static_cast<int>(lines.size())) {
                line = lines[s];
            }
        }
        return f.source->path + ":" + std::to_string(line);
    }
    std::string out = f.display;
    if (r >= 0) {
        out += ": record " + std::to_string(r + 1);
        if (s >= 0) {
            out += ", line " + std::to_string(s + 1);
        }
    }
    return out;
}

std::string Checker::named(int r) const {
    // In a source one line can hold several files' records: say which.
    return f.source != nullptr && r >= 0 ? f.name + " record " + std::to_string(r + 1) + ": "
           : f.source != nullptr         ? f.name + ": "
                                         : "";
}

void Checker::error(int r, int s, const std::string& text) {
    messages.push_back({where(r, s), true, named(r) + text});
}

void Checker::warning(int r, int s, const std::string& text) {
    messages.push_back({where(r, s), false, named(r) + text});
}

void Checker::capitals(int r, int s, const std::string& line) {
    // The mask finds letters with the high bit set too, and keeps the argument in isupper's range.
    // The count goes up only for a line with capitals, and the first such line leaves its place
    // for the warning.
    if (std::any_of(line.begin(), line.end(), [](char c) { return std::isupper(c & 0x7F); }) &&
        capital_lines.lines++ == 0) {
        capital_lines.record = r;
        capital_lines.string = s;
    }
}

void Checker::run() {
    // A file that broke the layout has no records to rely on, so its layout error is the one
    // message it gets.
    if (!f.readable) {
        error(-1, -1, f.layout_error);
        return;
    }
    switch (f.kind) {
        case Kind::problems:
            problems();
            break;
        case Kind::steps:
            steps();
            break;
        case Kind::examples:
            examples();
            break;
        case Kind::list:
            list();
            break;
    }
    // This has to follow the rules, since the number of lines is complete only then.
    const Repeated& c = capital_lines;
    if (c.lines > 0) {
        std::string more =
            c.lines == 1 ? "" : " (" + std::to_string(c.lines) + " lines, this the first)";
        warning(c.record, c.string,
                "capital letters are shown, and expected, in lower case" + more);
    }
}

const DiskFile* Disk::find(const std::string& name) const {
    std::string wanted = upper(name);
    for (const DiskFile& file : files) {
        if (upper(file.name) == wanted) {
            // The pointer leads into files, so it holds only while that vector is left unchanged.
            // Of two names that differ in case alone, the first is found.
            return &file;
        }
    }
    return nullptr;
}

void check_file(const Disk& disk, const DiskFile& file, std::vector<Message>& messages) {
    // A fresh Checker starts the count of capital lines at zero for each file.
    Checker checker{disk, file, messages, {}};
    checker.run();
}

void check_disk(const Disk& disk, std::vector<Message>& messages) {
    for (const DiskFile& file : disk.files) {
        if (file.checked) {
            check_file(disk, file, messages);
        }
    }
}

}  // namespace quad_disk
