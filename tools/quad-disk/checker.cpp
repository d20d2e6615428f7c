#include "quad-disk/checker.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "data/record_file.h"
#include "practice/problem_runner.h"
#include "text/font.h"
#include "text/math_text.h"

namespace quad_disk {

namespace {

constexpr int LARGE_LINE_COLUMNS = 39;
constexpr int ANSWER_LINE_SIZE = 200;
constexpr int SOLVE_IT_GOAL = 20;
constexpr int STEPS_LINES = 24;
constexpr int STEP_GROUP_LINES = 7;
constexpr int STEP_TEXT_COLUMNS = 37;  // columns 2..38
constexpr int EXAMPLE_LINES = 29;
constexpr int EXAMPLE_COLUMNS = 31;     // columns 8..38
constexpr int EXAMPLE_SHOWN_LINES = 7;  // 13 rows a line, from row 10 to the panel's 108
constexpr int FILE_LIST_NAMES = 79;
constexpr int CHOOSER_NAME_CHARS = 20;

std::string upper(const std::string& s) {
    std::string out;
    for (char c : s) {
        out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return out;
}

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

// The fault of a math text's markup, or an empty string.
std::string markup_fault(const std::string& s) {
    enum { OUT, EXPONENT, NUMERATOR, DENOMINATOR } state = OUT;
    for (unsigned char b : s) {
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
            state = OUT;
        } else if (b >= EXP_CLOSE && b <= FRAC_CLOSE) {
            return "markup byte " + std::to_string(b) + " out of place";
        } else {
            return quoted(b) + " is not markup: math text holds only bytes 1 to 5";
        }
    }
    return state == OUT ? "" : "an exponent or fraction is not closed";
}

struct Checker {
    const Disk& disk;
    const DiskFile& f;
    std::vector<Message>& messages;

    // Where a record (r from 0, or -1 for the file) or one of its strings stands.
    std::string where(int r = -1, int s = -1) const {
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
    std::string named(int r) const {
        // In a source one line can hold several files' records: say which.
        return f.source != nullptr && r >= 0 ? f.name + " record " + std::to_string(r + 1) + ": "
               : f.source != nullptr         ? f.name + ": "
                                             : "";
    }
    void error(int r, int s, const std::string& text) {
        messages.push_back({where(r, s), true, named(r) + text});
    }
    void warning(int r, int s, const std::string& text) {
        messages.push_back({where(r, s), false, named(r) + text});
    }

    const std::vector<Strings>& records() const { return f.file.records; }

    void capitals(int r, int s, const std::string& line) {
        if (std::any_of(line.begin(), line.end(), [](char c) { return std::isupper(c & 0x7F); })) {
            warning(r, s, "capital letters are shown, and expected, in lower case");
        }
    }

    // A line of a problem, drawn in the large layout.
    void large_line(int r, int s, const std::string& line) {
        std::string fault = markup_fault(line);
        if (!fault.empty()) {
            error(r, s, fault);
            return;
        }
        std::string missing;
        for (unsigned char b : line) {
            if (b >= 32 && !in_large_alphabet(b) &&
                missing.find(quoted(b & 0x7F)) == std::string::npos) {
                missing += (missing.empty() ? "" : ", ") + quoted(b & 0x7F);
            }
        }
        if (!missing.empty()) {
            error(r, s, "the large font cannot draw " + missing);
        }
        int width = large_text_width(line.c_str(), static_cast<int>(line.size()));
        if (width > LARGE_LINE_COLUMNS) {
            error(r, s, std::to_string(width) + " columns wide; a line holds 39");
        }
        capitals(r, s, line);
    }

    bool solve_it() const {
        return !(f.name.size() > 1 && f.name[0] == 'L' && disk.find(f.name.substr(1)) != nullptr);
    }

    void problems() {
        int count = static_cast<int>(records().size());
        if (count == 0) {
            error(-1, -1, "the file holds no problems");
        } else if (count < SOLVE_IT_GOAL && solve_it()) {
            warning(-1, -1,
                    std::to_string(count) +
                        " problems: a Solve It run rewards 20 correct answers, so it wants 20");
        }
        for (int r = 0; r < count; ++r) {
            const Strings& s = records()[r];
            int n = static_cast<int>(s.size());
            if (n < 4) {
                error(r, -1,
                      std::to_string(n) +
                          " lines; a problem has two problem lines and two answer lines");
                continue;
            }
            if (n % 2 != 0) {
                error(r, -1, "hint lines come in pairs");
            }
            if (n > PROBLEM_SLOTS - 1) {
                error(r, -1, std::to_string(n) + " lines; a problem holds at most 26");
            }
            if (pool_bytes(s) > TEXT_POOL_SIZE) {
                error(r, -1, std::to_string(pool_bytes(s)) + " bytes; the text pool holds 4000");
            }
            bool blank = false;
            for (int k = 0; k < n; ++k) {
                large_line(r, k, s[k]);
                if (k == 2 || k == 3) {
                    blank |= std::any_of(s[k].begin(), s[k].end(),
                                         [](char c) { return is_answer_blank(c); });
                    if (s[k].size() >= ANSWER_LINE_SIZE) {
                        error(r, k,
                              std::to_string(s[k].size()) + " bytes; an answer line holds 199");
                    }
                }
            }
            if (!blank) {
                error(r, 2, "the answer lines have no blank for the student to type");
            }
        }
    }

    // The groups of a steps text: the number of lines of each.
    static std::vector<int> groups(const Strings& lines) {
        std::vector<int> sizes;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            if (k == 0 || (!lines[k].empty() && lines[k][0] == '&')) {
                sizes.push_back(0);
            }
            ++sizes.back();
        }
        return sizes;
    }

    void steps() {
        if (records().empty() || records()[0].empty()) {
            error(-1, -1, "record 1, the steps text, is missing or empty");
            return;
        }
        const Strings& lines = records()[0];
        if (records().size() > 1) {
            warning(1, -1, "only record 1 of a steps file is read");
        }
        if (lines.size() > STEPS_LINES) {
            error(0, -1, std::to_string(lines.size()) + " lines; the steps text holds 24");
        }
        std::vector<int> sizes = groups(lines);
        for (std::size_t g = 0, first = 0; g < sizes.size(); first += sizes[g++]) {
            if (sizes[g] > STEP_GROUP_LINES) {
                error(0, static_cast<int>(first),
                      "step " + std::to_string(g + 1) + " has " + std::to_string(sizes[g]) +
                          " lines; the panel holds 7");
            }
        }
        for (std::size_t k = 0; k < lines.size(); ++k) {
            bool group_first = k == 0 || (!lines[k].empty() && lines[k][0] == '&');
            int shown = static_cast<int>(lines[k].size()) - (group_first && !lines[k].empty());
            if (shown > STEP_TEXT_COLUMNS) {
                error(0, static_cast<int>(k),
                      std::to_string(shown) + " characters; a step line holds 37");
            }
            for (unsigned char b : lines[k]) {
                if ((b & 0x7F) < 32 || (b & 0x7F) == 127) {
                    error(0, static_cast<int>(k), quoted(b) + " cannot be shown in plain text");
                    break;
                }
            }
        }
        if (disk.find("e" + f.name.substr(1)) == nullptr) {
            error(-1, -1, "the examples file e" + f.name.substr(1) + " is not on the disk");
        }
    }

    void example(int r, const Strings& lines, int steps) {
        int n = static_cast<int>(lines.size());
        if (n > EXAMPLE_LINES) {
            error(r, -1, std::to_string(n) + " lines; an example holds 29");
        }
        for (int k = 0; k < n; ++k) {
            if (lines[k].empty() && k % 2 == 0) {
                error(r, k,
                      k == 0 ? "the problem's first line is empty"
                             : "the first line of a result is empty");
            }
            std::string fault = markup_fault(lines[k]);
            if (!fault.empty()) {
                error(r, k, fault);
                continue;
            }
            int width = small_text_width(lines[k].c_str(), static_cast<int>(lines[k].size()));
            if (width > EXAMPLE_COLUMNS) {
                error(r, k, std::to_string(width) + " columns wide; an example line holds 31");
            }
        }
        int drawn = static_cast<int>(std::count_if(
            lines.begin(), lines.end(), [](const std::string& l) { return !l.empty(); }));
        if (drawn > EXAMPLE_SHOWN_LINES) {
            error(r, -1, std::to_string(drawn) + " lines to draw; the example's panel shows 7");
        }
        int results = n < 2 ? 0 : (n - 1) / 2;
        if (steps >= 0 && results < steps) {
            error(r, -1,
                  std::to_string(results) + " results for the " + std::to_string(steps) +
                      " steps of the steps text");
        } else if (steps >= 0 && results > steps) {
            warning(r, -1,
                    std::to_string(results) + " results for the " + std::to_string(steps) +
                        " steps of the steps text: the arrow never reaches the last ones");
        }
    }

    void examples() {
        if (records().size() < 2) {
            error(-1, -1, "an examples file holds two examples, records 1 and 2");
        }
        if (records().size() > 2) {
            warning(2, -1, "only records 1 and 2 of an examples file are read");
        }
        const DiskFile* t = disk.find("t" + f.name.substr(1));
        int steps = -1;
        int pool = 0;
        if (t == nullptr || !t->readable || t->file.records.empty()) {
            error(-1, -1, "the steps file t" + f.name.substr(1) + " is not on the disk");
        } else {
            steps = static_cast<int>(groups(t->file.records[0]).size());
            pool = pool_bytes(t->file.records[0]);
        }
        for (int r = 0; r < 2 && r < static_cast<int>(records().size()); ++r) {
            example(r, records()[r], steps);
            pool += pool_bytes(records()[r]);
        }
        if (pool > TEXT_POOL_SIZE) {
            error(-1, -1,
                  "the steps text and both examples take " + std::to_string(pool) +
                      " bytes; they are read together into the 4000 of the text pool");
        }
    }

    void list() {
        if (records().empty() || records()[0].empty()) {
            error(-1, -1, "record 1 lists no files");
            return;
        }
        if (records().size() > 1) {
            warning(1, -1, "only record 1 of FILEFILE is read");
        }
        const Strings& names = records()[0];
        if (names.size() > FILE_LIST_NAMES) {
            error(0, -1, std::to_string(names.size()) + " names; the chooser takes 79");
        }
        for (std::size_t k = 0; k < names.size(); ++k) {
            int s = static_cast<int>(k);
            const std::string& name = names[k];
            if (name.empty()) {
                error(0, s, "an empty name");
                continue;
            }
            if (name.size() > CHOOSER_NAME_CHARS) {
                error(0, s, std::to_string(name.size()) + " characters; the chooser shows 20");
            }
            if (name.find_first_of("/\\:") != std::string::npos ||
                name.find("..") != std::string::npos) {
                error(0, s, name + " leads off the disk, and the program will not open it");
                continue;
            }
            capitals(0, s, name);
            const DiskFile* named_file = disk.find(name);
            if (named_file == nullptr) {
                error(0, s, name + " is not on the disk");
                continue;
            }
            DiskFile as_problems = *named_file;
            as_problems.kind = Kind::problems;
            std::vector<Message> found;
            check_file(disk, as_problems, found);
            auto fault =
                std::find_if(found.begin(), found.end(), [](const Message& m) { return m.error; });
            if (fault != found.end()) {
                error(0, s, name + " does not pass check (" + fault->text + ")");
            }
        }
    }

    void run() {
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
    }
};

}  // namespace

const DiskFile* Disk::find(const std::string& name) const {
    std::string wanted = upper(name);
    for (const DiskFile& file : files) {
        if (upper(file.name) == wanted) {
            return &file;
        }
    }
    return nullptr;
}

void check_file(const Disk& disk, const DiskFile& file, std::vector<Message>& messages) {
    Checker checker{disk, file, messages};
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
