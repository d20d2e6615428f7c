// SPDX-License-Identifier: GPL-3.0-or-later
#include "quad-disk/score_reader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace quad_disk {

namespace {

enum Column { NAME, DATE, FILE, ATTEMPTED, CORRECT, PERCENTAGE, MISSED, COLUMNS };
// A file without these is no file of runs; date and missed problems may be empty.
constexpr Column REQUIRED[] = {NAME, FILE, ATTEMPTED, CORRECT, PERCENTAGE};

// A line of the tutor's is under 200 bytes; the bound keeps a stray file with
// no line ends from being taken for one line.
constexpr std::size_t MAX_LINE = 4096;
constexpr std::size_t MAX_FIELDS = 64;
// The lines of a file named as skipped: past these, a file that is no scores
// file (a binary one under that name) is summed up in one line.
constexpr int MAX_NOTED = 20;
// Far beyond the records of a file and the problems a run attempts.
constexpr int MAX_PROBLEM = 65535;
constexpr int MAX_ATTEMPTED = 100000;

// Where each column stands in a line, -1 for one the header does not name.
using Places = std::array<int, COLUMNS>;

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The fields of a line by RFC 4180: a field in double quotes holds commas and
// its quotes doubled. The tutor writes no line break inside a field, so a
// quote left open is this line's fault rather than a reason to read on.
bool split_fields(std::string_view line, std::vector<std::string>& fields, std::string& why) {
    fields.assign(1, "");
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == ',') {
            if (fields.size() == MAX_FIELDS) {
                why = "more than " + std::to_string(MAX_FIELDS) + " fields";
                return false;
            }
            fields.emplace_back();
        } else if (c != '"') {
            fields.back() += c;
        } else if (!fields.back().empty()) {
            why = "a quote inside field " + std::to_string(fields.size()) + " that is not quoted";
            return false;
        } else {
            std::size_t end = i + 1;
            for (; end < line.size(); ++end) {
                if (line[end] == '"' && (end + 1 == line.size() || line[end + 1] != '"')) {
                    break;
                }
                end += line[end] == '"';  // a doubled quote
                fields.back() += line[end];
            }
            if (end == line.size()) {
                why = "the quote of field " + std::to_string(fields.size()) + " is not closed";
                return false;
            }
            if (end + 1 < line.size() && line[end + 1] != ',') {
                why = "text after the closing quote of field " + std::to_string(fields.size());
                return false;
            }
            i = end;
        }
    }
    return true;
}

// The columns a header line names; false when it names not all of the required.
bool header_places(const std::vector<std::string>& fields, Places& places) {
    places.fill(-1);
    for (std::size_t k = 0; k < fields.size(); ++k) {
        const std::string name = folded_case(trimmed(fields[k]));
        for (int c = 0; c < COLUMNS; ++c) {
            if (name == SCORE_COLUMNS[c] && places[c] < 0) {
                places[c] = static_cast<int>(k);
            }
        }
    }
    for (Column c : REQUIRED) {
        if (places[c] < 0) {
            return false;
        }
    }
    return true;
}

// A text field as it was typed: control bytes shown as ^[ (the tutor writes
// them so, but a file may hold anything), and without the apostrophe that
// keeps a spreadsheet from taking the text for a formula.
std::string typed_text(std::string_view field) {
    field = trimmed(field);
    if (field.size() > 1 && field[0] == '\'' &&
        std::string_view("=+-@").find(field[1]) != std::string_view::npos) {
        field.remove_prefix(1);
    }
    std::string text;
    for (char c : field) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            text += '^';
            text += static_cast<char>(byte ^ 0x40);
        } else {
            text += c;
        }
    }
    return text;
}

bool whole_number(std::string_view text, int max, int& value) {
    text = trimmed(text);
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size() && value >= 0 &&
           value <= max;
}

// The run a line of fields tells; false with why when it tells none.
bool read_run(const std::vector<std::string>& fields, const Places& places, ScoreRun& run,
              std::string& why) {
    for (Column c : REQUIRED) {
        if (places[c] >= static_cast<int>(fields.size())) {
            why = "no " + std::string(SCORE_COLUMNS[c]) + " (" + std::to_string(fields.size()) +
                  " fields)";
            return false;
        }
    }
    // Later columns missing at the end: a line an older tutor added.
    auto field = [&](Column c) -> std::string_view {
        if (places[c] < 0 || places[c] >= static_cast<int>(fields.size())) {
            return {};
        }
        return fields[places[c]];
    };
    const struct {
        Column column;
        int max;
        int* value;
    } numbers[] = {{ATTEMPTED, MAX_ATTEMPTED, &run.attempted},
                   {CORRECT, MAX_ATTEMPTED, &run.correct},
                   {PERCENTAGE, 100, &run.percentage}};
    for (const auto& n : numbers) {
        if (!whole_number(field(n.column), n.max, *n.value)) {
            why = std::string(SCORE_COLUMNS[n.column]) + " \"" + typed_text(field(n.column)) +
                  "\" is not a number from 0 to " + std::to_string(n.max);
            return false;
        }
    }
    if (run.correct > run.attempted) {
        why = "more problems correct than attempted";
        return false;
    }
    const std::string missed(field(MISSED));
    for (std::size_t at = 0; at < missed.size();) {
        const std::size_t end = std::min(missed.find(' ', at), missed.size());
        int problem = 0;
        if (end > at &&
            (!whole_number(std::string_view(missed).substr(at, end - at), MAX_PROBLEM, problem) ||
             problem == 0)) {
            why = "missed problems \"" + typed_text(missed) + "\" are not problem numbers";
            return false;
        }
        if (end > at) {
            run.missed.push_back(problem);
        }
        at = end + 1;
    }
    run.name = typed_text(field(NAME));
    run.date = typed_text(field(DATE));
    run.file = typed_text(field(FILE));
    return true;
}

}  // namespace

std::string folded_case(std::string_view text) {
    std::string out;
    for (char c : text) {
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

const char* const SCORE_COLUMNS[] = {"name",    "date",       "file",           "attempted",
                                     "correct", "percentage", "missed problems"};
const int SCORE_COLUMN_COUNT = COLUMNS;
static_assert(std::size(SCORE_COLUMNS) == COLUMNS);

void read_score_text(const std::string& path, std::string_view text, std::vector<ScoreRun>& runs,
                     std::vector<std::string>& notes) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        text.remove_prefix(3);  // the byte order mark of a spreadsheet's UTF-8
    }
    Places places{};
    bool header = false;
    std::vector<std::string> fields;
    int number = 0;
    int skipped = 0;
    auto skip = [&](const std::string& why) {
        if (++skipped <= MAX_NOTED) {
            notes.push_back(path + ":" + std::to_string(number) + ": skipped: " + why);
        }
    };
    while (!text.empty()) {
        ++number;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        std::string why;
        if (trimmed(line).empty()) {
            continue;
        }
        if (end == std::string_view::npos) {
            // The tutor ends every line: this one is cut short, or still being written.
            skip("cut short, the line has no end");
        } else if (line.size() > MAX_LINE) {
            skip("longer than " + std::to_string(MAX_LINE) + " bytes");
        } else if (!split_fields(line, fields, why)) {
            skip(why);
        } else if (Places named{}; header_places(fields, named)) {
            // The first line, or a header again (files put end to end).
            places = named;
            header = true;
        } else if (!header) {
            std::string names;
            for (Column c : REQUIRED) {
                names += (names.empty() ? "" : ", ") + std::string(SCORE_COLUMNS[c]);
            }
            skip("no header line names the columns (" + names + "); the file is not read");
            return;
        } else if (ScoreRun run; !read_run(fields, places, run, why)) {
            skip(why);
        } else if (run.attempted > 0) {
            runs.push_back(std::move(run));
        }
    }
    if (skipped > MAX_NOTED) {
        notes.push_back(path + ": skipped " + std::to_string(skipped - MAX_NOTED) + " lines more");
    }
}

}  // namespace quad_disk
