// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/records/place_book.h"

#include <charconv>
#include <cstdio>

namespace pc {
namespace {

// Turns a student's book of places into text and back, and a typed name into a file name.
// write_book puts out a versioned header, a student line, one tab-separated line for each place
// and a closing "end"; read_book takes the same form and leaves the book empty on a fault. Names
// are percent-escaped on the way out, so that a tab or line feed inside one cannot split a field
// or line.
constexpr std::string_view HEADER = "quad-crusher places ";
constexpr std::string_view END = "end";

// The percent sign is escaped too, or a name holding "%41" would come back as "A". Bytes from 0x80
// up pass as they are.
bool is_plain(unsigned char c) {
    return c >= ' ' && c != '%' && c != 0x7F;
}

void append_hex(std::string& out, unsigned char c) {
    // Room for the percent sign, two digits and the NUL: a tab becomes "%09".
    char hex[4];
    std::snprintf(hex, sizeof hex, "%%%02X", c);
    out += hex;
}

std::string escaped(std::string_view text) {
    std::string out;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (is_plain(c))
            out += ch;
        else
            append_hex(out, c);
    }
    return out;
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// On false, out holds what was read before the bad escape.
bool unescaped(std::string_view text, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Both digits must be there before they are read: "%4" at the end fails here.
        if (i + 2 >= text.size())
            return false;
        const int high = hex_digit(text[i + 1]), low = hex_digit(text[i + 2]);
        if (high < 0 || low < 0)
            return false;
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return true;
}

bool number_in(std::string_view text, int low, int high, int& value) {
    const char* end = text.data() + text.size();
    // The whole text must be the number: "12x" stops early and is refused, as are a leading blank
    // or plus sign.
    auto [stop, ec] = std::from_chars(text.data(), end, value);
    return !text.empty() && ec == std::errc() && stop == end && value >= low && value <= high;
}

std::vector<std::string_view> fields_of(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t tab = line.find('\t', start);
        // Without a further tab the length runs past the end, and substr cuts it to the rest of
        // the line. Empty fields are kept, so there is always an f[0].
        fields.push_back(line.substr(start, tab - start));
        // Nine fields are already too many for a line of either kind, so a line full of tabs is
        // not split to its end.
        if (tab == std::string_view::npos || fields.size() > 8)
            return fields;
        start = tab + 1;
    }
}

// Numbers must rise, which keeps the list sorted and free of duplicates: "3 7" is read, "3 7 7" is
// not. An empty field means nothing missed.
bool read_missed(std::string_view text, std::vector<int>& missed) {
    missed.clear();
    while (!text.empty()) {
        const std::size_t blank = text.find(' ');
        int n = 0;
        if (!number_in(text.substr(0, blank), 1, MAX_PLACE_PROBLEM, n) ||
            (!missed.empty() && n <= missed.back()))
            return false;
        missed.push_back(n);
        if (blank == std::string_view::npos)
            break;
        text.remove_prefix(blank + 1);
    }
    return true;
}

bool read_place(const std::vector<std::string_view>& f, PlaceBook& book) {
    PlaceKey key;
    Place place;
    // The count is tested first, since the tests after it index up to f[5].
    if (f.size() != 6 || !unescaped(f[1], key.disk) || !unescaped(f[2], key.file) ||
        (f[3] != "build" && f[3] != "solve") ||
        !number_in(f[4], 1, MAX_NEXT_PROBLEM, place.next_problem) ||
        !read_missed(f[5], place.missed))
        return false;
    key.activity = f[3] == "build" ? 1 : 0;
    // emplace does not replace a place already there, so a second line for the same disk, file and
    // activity makes the read fail.
    return book.places.size() < MAX_PLACES && book.places.emplace(key, place).second;
}

}  // namespace

std::string write_book(const PlaceBook& book) {
    std::string text = std::string(HEADER) + std::to_string(PLACES_VERSION) + "\n";
    text += "student\t" + escaped(book.student) + "\n";
    for (const auto& [key, place] : book.places) {
        // With problem 4 next and 2 and 9 missed, the line ends in "4", a tab and "2 9". With none
        // missed it ends in the tab, which still gives read_place its sixth field.
        text += "place\t" + escaped(key.disk) + "\t" + escaped(key.file) + "\t" +
                (key.activity == 1 ? "build" : "solve") + "\t" +
                std::to_string(place.next_problem) + "\t";
        for (std::size_t i = 0; i < place.missed.size(); ++i)
            text += (i == 0 ? "" : " ") + std::to_string(place.missed[i]);
        text += "\n";
    }
    return text + std::string(END) + "\n";
}

namespace {

BookFault read_lines(std::string_view text, PlaceBook& book) {
    if (text.size() > MAX_PLACES_BYTES)
        return BookFault::malformed;
    const std::size_t first_end = text.find('\n');
    const std::string_view first = text.substr(0, first_end);
    int version = 0;
    // A file cut inside the header, even to nothing, counts as truncated; the same few letters
    // followed by a line feed are malformed.
    if (first.substr(0, HEADER.size()) != HEADER)
        return first_end == std::string_view::npos && HEADER.starts_with(first)
                   ? BookFault::truncated
                   : BookFault::malformed;
    if (!number_in(first.substr(HEADER.size()), 1, 1'000'000, version))
        return first_end == std::string_view::npos ? BookFault::truncated : BookFault::malformed;
    // Tested before any later line is parsed, so a newer layout is reported as newer and not as
    // malformed.
    if (version > PLACES_VERSION)
        return BookFault::newer_version;
    if (first_end == std::string_view::npos)
        return BookFault::truncated;
    text.remove_prefix(first_end + 1);
    bool named = false;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos)
            return BookFault::truncated;  // a last line without its line feed
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        // Nothing may follow the end line, not even an empty line.
        if (line == END)
            return text.empty() ? BookFault::none : BookFault::malformed;
        const std::vector<std::string_view> f = fields_of(line);
        // A second student line fails this test and, not being a place, is malformed.
        if (f[0] == "student" && f.size() == 2 && !named) {
            if (!unescaped(f[1], book.student))
                return BookFault::malformed;
            named = true;
        } else if (f[0] != "place" || !read_place(f, book)) {
            return BookFault::malformed;
        }
    }
    // The lines ran out before "end": this catches a file cut exactly between two lines, where
    // each line left is whole.
    return BookFault::truncated;
}

}  // namespace

BookFault read_book(std::string_view text, PlaceBook& book) {
    book = {};
    const BookFault fault = read_lines(text, book);
    if (fault != BookFault::none)
        book = {};  // nothing of a file that is not whole and right
    return fault;
}

const char* fault_text(BookFault fault) {
    switch (fault) {
        case BookFault::none:
            return "whole";
        case BookFault::malformed:
            return "not a places file the tutor can read";
        case BookFault::truncated:
            return "cut short";
        case BookFault::newer_version:
            return "from a newer version of the tutor";
    }
    return "";
}

// Blanks around the name and the case of A to Z make no difference: "  Ann Lee " gives "ann lee".
// A name of blanks alone gives an empty key.
std::string student_key(std::string_view typed_name) {
    const std::size_t first = typed_name.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    typed_name = typed_name.substr(first, typed_name.find_last_not_of(' ') - first + 1);
    std::string key(typed_name);
    for (char& c : key)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return key;
}

std::string student_file_name(std::string_view key) {
    // A lone "%" cannot clash with another key's name, since append_hex puts two digits after each
    // one. "ann lee" becomes "ann%20lee.places"; dots and slashes are escaped as well, so the key
    // adds no folder to the path.
    std::string name = key.empty() ? "%" : "";
    for (const char ch : key) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            name += ch;
        else
            append_hex(name, c);
    }
    return name + ".places";
}

}  // namespace pc
