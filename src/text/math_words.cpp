// SPDX-License-Identifier: GPL-3.0-or-later
// Math text as words. The line is cut into tokens (numbers, runs of letters,
// signs, brackets, the markup of powers and fractions, blanks), then each token
// is said with what stands around it: a minus where a term starts is
// "negative", a bracket round one signed number is not said at all, a power of
// 2 is "squared".
#include "text/math_words.h"

#include <cstring>

#include "text/math_text.h"

namespace {

constexpr int MAX_TOKENS = 256;

enum Kind : unsigned char {
    NUMBER,
    WORD,
    SIGN,
    OPEN,
    CLOSE,
    POWER,
    POWER_END,
    FRACTION,
    OVER,
    FRACTION_END,
    BLANK
};

struct Token {
    Kind kind;
    unsigned char ch;  // a sign's or bracket's character
    short start;       // a number's or word's first byte
    short length;
};

struct Tokens {
    Token t[MAX_TOKENS];
    int count;
};

// Words of the line in a fixed buffer: each word after a space, the whole cut
// short at the buffer's end.
struct Out {
    char* s;
    int size;
    int length;
    bool glued;  // the next word follows without a space (after a hyphen)
};

// n bytes of text, their FIXED_BIT taken off.
void put(Out& o, const char* text, int n, bool spaced = true) {
    if (spaced && !o.glued && o.length > 0 && o.length < o.size - 1)
        o.s[o.length++] = ' ';
    o.glued = false;
    for (int i = 0; i < n && o.length < o.size - 1; ++i)
        o.s[o.length++] = static_cast<char>(text[i] & 0x7F);
    o.s[o.length] = 0;
}

void put(Out& o, const char* text) {
    put(o, text, static_cast<int>(std::strlen(text)));
}

bool is_digit(int c) {
    return c >= '0' && c <= '9';
}

bool is_letter(int c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Whether line[i] is an answer blank the student has not filled.
bool blank_at(const char* line, const char* blanks, int i) {
    const auto c = static_cast<unsigned char>(line[i]);
    if (blanks == nullptr || !is_answer_blank(c))
        return false;
    return blanks == line || line[i] == blanks[i];
}

void add(Tokens& k, Kind kind, unsigned char ch, int start, int length) {
    if (k.count < MAX_TOKENS)
        k.t[k.count++] = Token{kind, ch, static_cast<short>(start), static_cast<short>(length)};
}

void tokenize(const char* line, const char* blanks, Tokens& k) {
    k.count = 0;
    const int n = static_cast<int>(strnlen(line, MATH_WORDS_SIZE));
    for (int i = 0; i < n;) {
        const auto raw = static_cast<unsigned char>(line[i]);
        const int c = raw & 0x7F;
        if (blank_at(line, blanks, i)) {
            add(k, BLANK, 0, i, 1);
            ++i;
        } else if (raw == EXP_OPEN || raw == EXP_CLOSE || raw == FRAC_OPEN || raw == FRAC_MID ||
                   raw == FRAC_CLOSE) {
            const Kind kinds[] = {POWER, POWER_END, FRACTION, OVER, FRACTION_END};
            add(k, kinds[raw - EXP_OPEN], 0, i, 1);
            ++i;
        } else if (is_digit(c)) {
            int j = i;
            while (j < n && !blank_at(line, blanks, j) &&
                   (is_digit(line[j] & 0x7F) ||
                    ((line[j] & 0x7F) == '.' && j + 1 < n && is_digit(line[j + 1] & 0x7F))))
                ++j;
            add(k, NUMBER, 0, i, j - i);
            i = j;
        } else if (is_letter(c)) {
            int j = i;
            while (j < n && !blank_at(line, blanks, j) && is_letter(line[j] & 0x7F))
                ++j;
            add(k, WORD, 0, i, j - i);
            i = j;
        } else if (c == '(' || c == '[') {
            add(k, OPEN, static_cast<unsigned char>(c), i, 1);
            ++i;
        } else if (c == ')' || c == ']') {
            add(k, CLOSE, static_cast<unsigned char>(c), i, 1);
            ++i;
        } else {
            // A byte below 32 that is no markup (the mark of answers in either
            // order) draws nothing, so it says nothing.
            if (c > ' ')
                add(k, SIGN, static_cast<unsigned char>(c), i, 1);
            ++i;
        }
    }
}

bool is_word(const char* line, const Token& t) {
    if (t.length >= 3)
        return true;
    for (int j = 0; j < t.length; ++j)
        if ((line[t.start + j] & 0x7F) >= 'a')
            return false;
    return t.length == 2;
}

bool is_term(const Token& t) {
    return t.kind == NUMBER || t.kind == WORD || t.kind == BLANK;
}

// A bracket that holds one term, signed or not, is heard as that term: (-3) is
// "negative 3".
bool plain_bracket(const Tokens& k, int open) {
    int i = open + 1;
    if (i < k.count && k.t[i].kind == SIGN && (k.t[i].ch == '-' || k.t[i].ch == '+'))
        ++i;
    return i + 1 < k.count && is_term(k.t[i]) && k.t[i + 1].kind == CLOSE;
}

int matching_close(const Tokens& k, int open) {
    for (int depth = 0, i = open; i < k.count; ++i) {
        if (k.t[i].kind == OPEN)
            ++depth;
        else if (k.t[i].kind == CLOSE && --depth == 0)
            return i;
    }
    return -1;
}

// Where a term starts, a sign belongs to the number after it: at the start,
// after a sign, an opening bracket or markup, or a word of prose ("gives -7").
bool term_starts(const char* line, const Tokens& k, int i) {
    if (i == 0)
        return true;
    const Kind before = k.t[i - 1].kind;
    return before == SIGN || before == OPEN || before == POWER || before == FRACTION ||
           before == OVER || (before == WORD && is_word(line, k.t[i - 1]));
}

// One token between the markup bytes: a simple power or fraction part.
bool single(const Tokens& k, int from, Kind end) {
    return from + 1 < k.count && is_term(k.t[from]) && k.t[from + 1].kind == end;
}

void say_token(const char* line, const Tokens& k, int i, bool* silent, bool* plain_fraction,
               bool* plain_power, Out& o) {
    const Token& t = k.t[i];
    switch (t.kind) {
        case NUMBER:
            put(o, line + t.start, t.length);
            break;
        case WORD:
            // Two small letters are two factors; three or more letters, or
            // capitals, a word, as in a title or a reward's KEEP IT UP.
            if (is_word(line, t)) {
                put(o, line + t.start, t.length);
            } else {
                for (int j = 0; j < t.length; ++j)
                    put(o, line + t.start + j, 1);
            }
            break;
        case BLANK:
            put(o, "blank");
            break;
        case SIGN: {
            const bool joins_words = t.ch == '-' && i > 0 && i + 1 < k.count &&
                                     k.t[i - 1].kind == WORD && k.t[i - 1].length >= 3 &&
                                     k.t[i + 1].kind == WORD && k.t[i + 1].length >= 3;
            if (joins_words || t.ch == '.' || t.ch == '!' || t.ch == ',') {
                put(o, reinterpret_cast<const char*>(&t.ch), 1, false);
                o.glued = joins_words;
                break;
            }
            const char* word = sign_word(t.ch, term_starts(line, k, i));
            if (word != nullptr)
                put(o, word);
            break;
        }
        case OPEN:
            if (plain_bracket(k, i)) {
                const int close = matching_close(k, i);
                if (close > 0)
                    silent[close] = true;
            } else {
                put(o, "open bracket");
            }
            break;
        case CLOSE:
            if (!silent[i])
                put(o, "close bracket");
            break;
        case POWER:
            *plain_power = single(k, i + 1, POWER_END);
            if (*plain_power && k.t[i + 1].kind == NUMBER && k.t[i + 1].length == 1 &&
                (line[k.t[i + 1].start] & 0x7F) == '2') {
                put(o, "squared");
                silent[i + 1] = true;
            } else if (*plain_power && k.t[i + 1].kind == NUMBER && k.t[i + 1].length == 1 &&
                       (line[k.t[i + 1].start] & 0x7F) == '3') {
                put(o, "cubed");
                silent[i + 1] = true;
            } else {
                put(o, "to the power");
            }
            break;
        case POWER_END:
            if (!*plain_power)
                put(o, "end power");
            break;
        case FRACTION: {
            int over = i + 1;
            while (over < k.count && k.t[over].kind != OVER)
                ++over;
            *plain_fraction = single(k, i + 1, OVER) && single(k, over + 1, FRACTION_END);
            if (!*plain_fraction)
                put(o, "the fraction");
            break;
        }
        case OVER:
            put(o, "over");
            break;
        case FRACTION_END:
            if (!*plain_fraction)
                put(o, "end fraction");
            break;
    }
}

}  // namespace

const char* sign_word(int c, bool unary) {
    switch (c) {
        case '-':
            return unary ? "negative" : "minus";
        case '+':
            return unary ? "positive" : "plus";
        case '*':
            return "times";
        case '=':
            return "equals";
        case '<':
            return "is less than";
        case '>':
            return "is greater than";
        case '%':
            return "percent";
        case '|':
            return "bar";
        case '$':
            return "dollars";
        case '#':
            return "number";
        case '@':
            return "at";
        default:
            return nullptr;
    }
}

void math_words(const char* line, const char* blanks, char* out, int size) {
    if (size <= 0)
        return;
    out[0] = 0;
    if (line == nullptr)
        return;
    static Tokens k;
    static bool silent[MAX_TOKENS];
    tokenize(line, blanks, k);
    std::memset(silent, 0, sizeof silent);
    Out o{out, size, 0, false};
    bool plain_fraction = true, plain_power = true;
    for (int i = 0; i < k.count; ++i)
        if (!silent[i])
            say_token(line, k, i, silent, &plain_fraction, &plain_power, o);
}
