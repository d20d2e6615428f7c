// SPDX-License-Identifier: GPL-3.0-or-later
#include "quad-disk/messages.h"

#include <algorithm>
#include <cctype>

#include "quad-disk/source.h"

namespace quad_disk {

namespace {

std::string lower(const std::string& s) {
    std::string out;
    for (char c : s) {
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

// The number of single-character edits from a to b, a swap of two neighbours
// counted as one, as a typing slip is.
std::size_t distance(const std::string& a, const std::string& b) {
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i) {
        for (std::size_t j = 0; j <= b.size(); ++j) {
            if (i == 0 || j == 0) {
                d[i][j] = i + j;
                continue;
            }
            d[i][j] = std::min(
                {d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] != b[j - 1])});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
            }
        }
    }
    return d[a.size()][b.size()];
}

struct Substitute {
    const char* character;  // its UTF-8 bytes
    const char* instead;
};

// The characters that a teacher's editor or a copied text most often gives.
const Substitute SUBSTITUTES[] = {
    {"\xC3\x97", "* for a product"},      // multiplication sign
    {"\xC2\xB7", "* for a product"},      // middle dot
    {"\xE2\x8B\x85", "* for a product"},  // dot operator
    {"\xC3\xB7", "a fraction, {a}/{b}"},  // division sign
    {"\xE2\x88\x92", "-"},                // minus sign
    {"\xE2\x80\x93", "-"},                // en dash
    {"\xE2\x80\x94", "-"},                // em dash
    {"\xC2\xB2", "^2"},                   // superscript two
    {"\xC2\xB3", "^3"},                   // superscript three
    {"\xC2\xBD", "{1}/{2}"},              // one half
    {"\xC2\xBC", "{1}/{4}"},              // one quarter
    {"\xC2\xBE", "{3}/{4}"},              // three quarters
    {"\xE2\x80\x98", "'"},                // quotation marks
    {"\xE2\x80\x99", "'"},
    {"\xE2\x80\x9C", "\""},
    {"\xE2\x80\x9D", "\""},
    {"\xC2\xA0", "a blank (\\s at either end)"},  // no-break space
    {"\xE2\x89\xA4", "<="},
    {"\xE2\x89\xA5", ">="},
};

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// The run of digits at the start of text, without its leading zeros.
std::string_view number_at(std::string_view text, std::size_t& length) {
    length = 0;
    while (length < text.size() && is_digit(text[length])) {
        ++length;
    }
    std::string_view digits = text.substr(0, length);
    while (digits.size() > 1 && digits.front() == '0') {
        digits.remove_prefix(1);
    }
    return digits;
}

}  // namespace

bool reads_before(std::string_view a, std::string_view b) {
    while (!a.empty() && !b.empty()) {
        if (is_digit(a.front()) && is_digit(b.front())) {
            std::size_t a_length = 0;
            std::size_t b_length = 0;
            std::string_view x = number_at(a, a_length);
            std::string_view y = number_at(b, b_length);
            if (x.size() != y.size()) {
                return x.size() < y.size();
            }
            if (x != y) {
                return x < y;
            }
            a.remove_prefix(a_length);
            b.remove_prefix(b_length);
            continue;
        }
        if (a.front() != b.front()) {
            return static_cast<unsigned char>(a.front()) < static_cast<unsigned char>(b.front());
        }
        a.remove_prefix(1);
        b.remove_prefix(1);
    }
    // A place before the longer ones it begins, except a folder: what is said of
    // the disk as a whole follows what was found in its files.
    if (a.empty() != b.empty()) {
        return a.empty() ? b.front() != '/' : a.front() == '/';
    }
    return false;
}

std::string format_message(const Message& message) {
    return message.where + (message.error ? ": error: " : ": warning: ") + message.text;
}

std::string nearest_word(const std::string& word, const std::vector<std::string>& choices) {
    std::string best;
    std::size_t best_distance = 0;
    std::string typed = lower(word);
    for (const std::string& choice : choices) {
        // One slip in a short word, two in a longer one, is a misspelling.
        std::size_t allowed = choice.size() <= 5 ? 1 : 2;
        if (typed.size() > choice.size() + allowed) {
            continue;  // too long to be near, however it is spelt
        }
        std::size_t d = distance(typed, choice);
        if (d <= allowed && (best.empty() || d < best_distance)) {
            best = choice;
            best_distance = d;
        }
    }
    return best;
}

std::string ascii_instead(std::string_view text) {
    for (const Substitute& s : SUBSTITUTES) {
        std::string_view bytes(s.character);
        if (text.substr(0, bytes.size()) == bytes) {
            return s.instead;
        }
    }
    return "";
}

}  // namespace quad_disk
