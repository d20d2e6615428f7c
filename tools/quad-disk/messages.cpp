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

}  // namespace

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
