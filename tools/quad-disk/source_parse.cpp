// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "data/record_file.h"
#include "quad-disk/labels.h"
#include "quad-disk/messages.h"
#include "quad-disk/source.h"

namespace quad_disk {

namespace {

// Parses a source line by line into record files, going on after an error so that one pass gathers
// the faults of the whole text. parse_source feeds each line to Parser::line, which sends it by
// its first word or its colon to file_line, record, either_order or labelled. A record's lines
// gather in pending until close_record assembles them into files.back(); close_file then checks
// the layout against the finished records. A record or file is closed when the next one begins,
// and parse_source closes the last.
bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

// first tells how many blanks were cut in front, from which the column of a fault is worked out.
// For a text all blank it is the whole length, and the result is empty.
std::string trim(const std::string& s, std::size_t& first) {
    first = 0;
    while (first < s.size() && is_blank(s[first])) {
        ++first;
    }
    std::size_t last = s.size();
    while (last > first && is_blank(s[last - 1])) {
        --last;
    }
    return s.substr(first, last - first);
}

std::vector<std::string> words(const std::string& s) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && is_blank(s[i])) {
            ++i;
        }
        std::size_t start = i;
        while (i < s.size() && !is_blank(s[i])) {
            ++i;
        }
        if (i > start) {
            out.push_back(s.substr(start, i - start));
        }
    }
    return out;
}

// The end of a message for a word that looks misspelt: what to write instead.
std::string meant(const std::string& word, const std::vector<std::string>& choices) {
    std::string near = nearest_word(word, choices);
    return near.empty() ? "" : "; write " + near + " instead";
}

// The limit of six characters keeps strtol far from overflow and still lets 100000 through.
// Leading zeros count towards it, so 0000001 is refused, as is a sign. A number over max gives
// false, though value is set by then.
bool whole_number(const std::string& s, long max, long& value) {
    if (s.empty() || s.size() > 6) {
        return false;
    }
    for (char c : s) {
        if (!std::isdigit(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    value = std::strtol(s.c_str(), nullptr, 10);
    return value <= max;
}

// The state kept between lines: while open is set, files.back() is the file being filled, and
// record_line and pending belong to its unfinished record. The references are the caller's
// objects, which must outlive the parser.
struct Parser {
    const std::string& path;
    std::vector<SourceFile>& files;
    std::vector<Message>& messages;
    bool failed = false;

    bool open = false;  // a file line has been read: files.back() is being filled
    std::vector<LabelledLine> pending;
    int record_line = 0;  // of the open record, 0 when none is open
    int header_line = 0;
    std::vector<std::pair<int, int>> entry_lines;  // (entry, line)

    // A column of 0 is left out of the place, for faults of a whole line. It sets failed for good
    // yet returns normally, so each caller decides how to carry on.
    void error(int line, int column, const std::string& text) {
        std::string where = path + ":" + std::to_string(line);
        if (column > 0) {
            where += ':';
            where += std::to_string(column);
        }
        messages.push_back({where, true, text});
        failed = true;
    }

    void close_record() {
        if (record_line == 0) {
            return;
        }
        Strings strings;
        std::vector<int> lines;
        std::string fault;
        int fault_line = 0;
        if (!assemble_record(files.back().kind, pending, strings, lines, fault, fault_line)) {
            error(fault_line, 0, fault);
        }
        // Added even after a fault, so that the number the next record line must give stays in
        // step with the source. The three lists grow together, one entry a record.
        files.back().file.records.push_back(strings);
        files.back().record_lines.push_back(record_line);
        files.back().string_lines.push_back(lines);
        pending.clear();
        record_line = 0;
    }

    void close_file() {
        close_record();
        if (!open) {
            return;
        }
        RecordFile& f = files.back().file;
        int records = static_cast<int>(f.records.size());
        if (header_line != 0) {
            int count = parse_record_count(reinterpret_cast<const unsigned char*>(f.header.data()));
            // With records the count must match exactly: 12 in the header over 11 records is an
            // error. Without records only a count above zero is.
            if (records > 0 ? count != records : count > 0) {
                error(header_line, 0,
                      "the header counts " + std::to_string(count) + " records, the file has " +
                          std::to_string(records));
            }
        }
        // Checked only now because the entry: lines stand before the records whose offsets they
        // must keep clear of.
        for (auto [k, entry_line] : entry_lines) {
            if (k < used_entries(f)) {
                error(entry_line, 0, "entry " + std::to_string(k) + " is an offset of the records");
            }
        }
        std::string bytes;
        std::string fault;
        // A trial run: the bytes are dropped and only a fault is kept, told at the file line since
        // it concerns the file as a whole.
        if (!write_record_file(f, bytes, fault)) {
            error(files.back().line, 0, files.back().name + ": " + fault);
        }
        open = false;
        header_line = 0;
        entry_lines.clear();
    }

    void file_line(int n, const std::vector<std::string>& w) {
        // Must come before the push below, as it finishes files.back(), which is still the
        // previous file.
        close_file();
        Kind kind = Kind::problems;
        if (w.size() != 3 || !parse_kind(w[2], kind)) {
            error(
                n, 0,
                "write file NAME KIND, KIND being problems, steps, examples or list" +
                    (w.size() == 3 ? meant(w[2], {"problems", "steps", "examples", "list"}) : ""));
        }
        const std::string name = w.size() > 1 ? w[1] : "";
        if (w.size() > 1 && !file_name_allowed(name)) {
            error(n, 0, "the file name " + name + FILE_NAME_RULE);
        }
        // Even a faulty line opens a file, so the lines under it are checked as contents instead
        // of each being refused for want of a file.
        files.push_back(SourceFile{name, kind, path, n, {}, {}, {}});
        open = true;
    }

    void record(int n, const std::vector<std::string>& w) {
        close_record();
        long number = 0;
        // The record before is already closed and counted: after two records, 3 is expected. A
        // number given is only compared, never used to place the record.
        long expected = static_cast<long>(files.back().file.records.size()) + 1;
        if (w.size() > 2 || (w.size() == 2 && !whole_number(w[1], 100000, number))) {
            error(n, 0, "write record or record N");
        } else if (w.size() == 2 && number != expected) {
            error(n, 0, "this is record " + std::to_string(expected) + ", not " + w[1]);
        }
        record_line = n;
    }

    // header:, entry:, lead:, tail:
    bool layout_line(int n, int column, const std::string& label, const std::string& text) {
        // True means the line was dealt with, even if only by an error, so labelled stops there;
        // false leaves the name to be tried as a record's label.
        if (label != "header" && label != "entry" && label != "lead" && label != "tail") {
            return false;
        }
        if (record_line != 0 || !files.back().file.records.empty()) {
            error(n, 0, label + ": belongs before the first record");
            return true;
        }
        RecordFile& f = files.back().file;
        if (label == "entry") {
            std::vector<std::string> w = words(text);
            long k = 0;
            long v = 0;
            if (w.size() != 2 || !whole_number(w[0], 255, k) || !whole_number(w[1], 65535, v)) {
                error(n, column, "write entry: K V, with K 0..255 and V 0..65535");
                return true;
            }
            f.table[k] = static_cast<std::uint16_t>(v);
            entry_lines.emplace_back(static_cast<int>(k), n);
            return true;
        }
        std::string bytes;
        TextError fault;
        if (!encode_text(text, TextMode{false, false}, bytes, fault)) {
            error(n, column + fault.column - 1, fault.message);
            return true;
        }
        if (label == "header") {
            if (bytes.size() != 4) {
                error(n, column, "the header is four bytes, not " + std::to_string(bytes.size()));
                return true;
            }
            // A second header: line replaces the first, whereas lead: and tail: lines add to what
            // is there, so their bytes may be spread over several lines.
            f.header = bytes;
            header_line = n;
        } else {
            (label == "lead" ? f.lead : f.tail) += bytes;
        }
        return true;
    }

    void labelled(int n, std::size_t indent, const std::string& line) {
        std::size_t colon = line.find(':');
        std::string name = line.substr(0, colon);
        std::size_t first = 0;
        std::string text = trim(line.substr(colon + 1), first);
        // Columns count from 1 in the untrimmed line: in "  answer: 42" the indent is 2, the colon
        // is at 6 and one blank follows it, so the text starts at 2 + 6 + 1 + 1 + 1 = 11.
        int column = static_cast<int>(indent + colon + 1 + first) + 1;
        if (!open) {
            error(n, 0, "a file NAME KIND line comes first");
            return;
        }
        if (layout_line(n, column, name, text)) {
            return;
        }
        Label label;
        if (!parse_label(name, label) || !label_fits(files.back().kind, label)) {
            error(n, 1 + static_cast<int>(indent),
                  "a " + std::string(kind_name(files.back().kind)) + " file has no " + name +
                      ": lines" + meant(name + ":", labels_of(files.back().kind)));
            return;
        }
        std::string bytes;
        TextError fault;
        if (!encode_text(text, label_mode(files.back().kind, label), bytes, fault)) {
            error(n, column + fault.column - 1, fault.message);
        }
        // A labelled line opens a record by itself when none is open, so a file's first record
        // needs no record line. Later ones do, as otherwise their lines would join the open
        // record.
        if (record_line == 0) {
            record_line = n;
        }
        // Kept even if its text failed to encode, so that assemble_record is not handed a record
        // short of this line.
        pending.push_back({label, bytes, n});
    }

    // The mark of two answer lines that may be typed in either order.
    void either_order(int n) {
        if (files.back().kind != Kind::problems) {
            error(n, 0, "either order belongs to a problem, after its answer: lines");
            return;
        }
        if (record_line == 0) {
            record_line = n;
        }
        pending.push_back({Label::either, "", n});
    }

    void line(int n, const std::string& raw) {
        std::size_t indent = 0;
        std::string t = trim(raw, indent);
        if (t.empty() || t[0] == '#') {
            return;
        }
        std::vector<std::string> w = words(t);
        // Keywords are tried before the colon, so "file A:B problems" reaches file_line and is
        // told what is wrong with its name, rather than being taken for a label.
        if (w[0] == "file") {
            file_line(n, w);
        } else if (!open) {
            error(n, 0, "a file NAME KIND line comes first" + meant(w[0], {"file"}));
        } else if (w[0] == "record") {
            record(n, w);
        } else if (w.size() == 2 && w[0] == "either" && w[1] == "order") {
            either_order(n);
        } else if (t.find(':') != std::string::npos) {
            labelled(n, indent, t);
        } else {
            // A misspelt keyword, or a label that lost its colon.
            std::string instead = meant(w[0], {"file", "record"});
            instead = instead.empty() ? meant(t, {"either order"}) : instead;
            instead = instead.empty() ? meant(w[0] + ":", labels_of(files.back().kind)) : instead;
            error(n, 0, "expected file, record or LABEL: text" + instead);
        }
    }
};

}  // namespace

bool file_name_allowed(const std::string& name) {
    // "." would name the output folder itself; a blank would end the name in
    // the file line, and the rest would lead off the disk.
    if (name.empty() || name == "." || name.find_first_of("/\\:") != std::string::npos ||
        name.find("..") != std::string::npos) {
        return false;
    }
    // Only codes 33 to 126 pass, from ! to ~.
    return std::none_of(name.begin(), name.end(), [](char c) {
        return static_cast<unsigned char>(c) <= 32 || static_cast<unsigned char>(c) >= 127;
    });
}

bool parse_source(const std::string& path, const std::string& text, std::vector<SourceFile>& files,
                  std::vector<Message>& messages) {
    files.clear();
    // files starts afresh but messages is added to, so the result rests on the parser's own failed
    // flag and not on whether messages is empty.
    Parser parser{path, files, messages, {}, {}, {}, {}, {}, {}};
    std::size_t start = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    int n = 0;
    // The <= gives one last empty line after a closing line end, or for an empty text, which
    // Parser::line ignores. Once end is the text's size, start passes it and the loop stops.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string raw = text.substr(start, end - start);
        if (!raw.empty() && raw.back() == '\r') {
            raw.pop_back();
        }
        parser.line(++n, raw);
        start = end + 1;
    }
    // No file line follows to close the last file; without this call its last record and its
    // checks would be lost.
    parser.close_file();
    if (files.empty() && !parser.failed) {
        parser.error(1, 0, "no file NAME KIND line: the source makes no file");
    }
    return !parser.failed;
}

}  // namespace quad_disk
