// SPDX-License-Identifier: GPL-3.0-or-later
#include "course-gen/source.h"

#include <cctype>

#include "text/math_text.h"

namespace course {

namespace {

// Turns one topic's generated problems, study steps and worked examples into a single readable
// text, handed back as a string. topic_source lays out four "file" sections and leaves the two
// with problems to problems_file. Math lines pass through math_source, which writes the markup and
// escapes ordinary characters, and then through labelled, which adds the label and protects end
// blanks. That order matters: the "\s" put in for an end blank comes after escaping, so its
// backslash is not doubled.
constexpr std::string_view ESCAPED = "\\^{}`[]/";

void put_char(std::string& out, char c) {
    // A character that the notation uses itself gets a backslash, so a typed '/' comes out as "\/"
    // while the one between the parts of a fraction stays bare.
    if (ESCAPED.find(c) != std::string_view::npos) {
        out += '\\';
    }
    out += c;
}

// Blanks at either end of a text would be dropped by the reader.
std::string keep_end_blanks(std::string text) {
    if (!text.empty() && text.back() == ' ') {
        text.replace(text.size() - 1, 1, "\\s");
    }
    // A text of one blank is already "\s" here and starts with a backslash, so it is not replaced
    // twice.
    if (!text.empty() && text.front() == ' ') {
        text.replace(0, 1, "\\s");
    }
    return text;
}

std::string labelled(const char* label, const std::string& text) {
    return std::string(label) + ":" + (text.empty() ? "" : " ") + keep_end_blanks(text) + "\n";
}

std::string problems_file(const std::string& name, const std::vector<Problem>& problems,
                          bool with_hints) {
    std::string out = "file " + name + " problems\n";
    for (std::size_t n = 0; n < problems.size(); ++n) {
        const Problem& p = problems[n];
        out += "\nrecord " + std::to_string(n + 1) + "\n";
        out += labelled("problem", math_source(p.lines[0]));
        out += labelled("problem", math_source(p.lines[1]));
        out += labelled("answer", math_source(p.answers[0]));
        out += labelled("answer", math_source(p.answers[1]));
        if (p.either_order) {
            out += "either order\n";
        }
        if (!with_hints) {
            continue;
        }
        for (std::size_t h = 0; h < p.hints.size(); ++h) {
            // The last two hint lines are the worked ones: of six, h = 4 and h = 5. Adding to h,
            // not subtracting from the size, keeps the unsigned test right for lists shorter than
            // two.
            const bool worked = h + 2 >= p.hints.size();
            out += labelled(worked ? "worked" : "hint", math_source(p.hints[h]));
        }
    }
    return out;
}

}  // namespace

std::string math_source(const MathLine& line) {
    // In an answer line the typed characters stand in [..]; in other lines the
    // fixed ones (inverse video in a worked example) stand in `..`. A run ends at
    // every markup byte, so that it never holds one.
    const char open = line.answer ? '[' : '`';
    const char close = line.answer ? ']' : '`';
    std::string out;
    bool in_run = false;
    for (char b : line.bytes) {
        const unsigned char u = static_cast<unsigned char>(b);
        const bool fixed = (u & FIXED_BIT) != 0;
        const bool marked = u >= 32 && (line.answer ? !fixed : fixed);
        if (in_run && !marked) {
            out += close;
            in_run = false;
        }
        // The continue statements go on with the outer loop, so markup bytes do not reach
        // put_char. A fraction of 1 over 2 becomes "{1}/{2}".
        switch (u) {
            case EXP_OPEN:
                out += "^{";
                continue;
            case EXP_CLOSE:
            case FRAC_CLOSE:
                out += "}";
                continue;
            case FRAC_OPEN:
                out += "{";
                continue;
            case FRAC_MID:
                out += "}/{";
                continue;
            default:
                break;
        }
        if (marked && !in_run) {
            out += open;
            in_run = true;
        }
        // The top bit has done its work in choosing the run and is masked off, leaving the plain
        // character.
        put_char(out, static_cast<char>(u & 0x7F));
    }
    // A run that reaches the end of the line has met no unmarked byte to close it.
    if (in_run) {
        out += close;
    }
    return out;
}

std::string source_file_name(const TopicFiles& files) {
    std::string name = files.number < 10 ? "0" : "";
    name += std::to_string(files.number) + "-";
    for (char c : files.name) {
        // Number 7 with the name "A_B.C" gives "07-a-b-c.qd".
        name += (c == '.' || c == '_') ? '-' : static_cast<char>(std::tolower(c));
    }
    return name + ".qd";
}

std::string topic_source(const TopicFiles& files) {
    std::string out = "# Topic " + std::to_string(files.number) + ", " + files.name +
                      ": made by course-gen; edit the generator, not this file.\n\n";
    out += problems_file(files.name, files.solve, false);
    out += "\n";
    out += problems_file("L" + files.name, files.build, true);
    out += "\nfile t" + files.name + " steps\n";
    for (const std::string& line : files.steps) {
        // '&' opens a new step and is dropped; the lines after it continue that step as "more".
        if (!line.empty() && line[0] == '&') {
            out += labelled("step", line.substr(1));
        } else {
            out += labelled("more", line);
        }
    }
    out += "\nfile e" + files.name + " examples\n";
    for (std::size_t k = 0; k < 2; ++k) {
        const auto& ex = files.examples[k];
        out += "\nrecord " + std::to_string(k + 1) + "\n";
        out += labelled("problem", math_source(ex[0]));
        out += labelled("problem", math_source(ex[1]));
        // Result lines come in pairs after the two problem lines: 2 and 3, then 4 and 5. An empty
        // second line of a pair is left out.
        for (std::size_t i = 2; i + 1 < ex.size(); i += 2) {
            out += labelled("result", math_source(ex[i]));
            if (!ex[i + 1].bytes.empty()) {
                out += labelled("more", math_source(ex[i + 1]));
            }
        }
    }
    return out;
}

}  // namespace course
