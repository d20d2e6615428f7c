// SPDX-License-Identifier: GPL-3.0-or-later
// A recursive reader of math text into a tree of fixed size. Every step looks
// at one byte and stops at the line's NUL; brackets, exponents and fractions
// nest at most MAX_DEPTH deep, and a line that needs more nodes than the tree
// holds is not read.
#include "text/math_reader.h"

#include "text/math_text.h"

namespace {

using namespace math_kind;
using Kind = unsigned char;

constexpr int MAX_DEPTH = 24;

struct Reader {
    const char* s;
    int i;
    int depth;
    MathTree* tree;
};

// The character at byte i, with the fixed mark dropped; markup bytes as they are.
int char_at(const char* s, int i) {
    const int b = static_cast<unsigned char>(s[i]);
    return b >= 32 ? (b & 0x7F) : b;
}

bool is_digit(int c) {
    return c >= '0' && c <= '9';
}

bool is_letter(int c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The next character that is not a blank space; 0 at the end of the line.
int peek(Reader& r) {
    while (char_at(r.s, r.i) == ' ')
        ++r.i;
    return char_at(r.s, r.i);
}

bool take(Reader& r, int c) {
    if (peek(r) != c)
        return false;
    ++r.i;
    return true;
}

int new_node(Reader& r, Kind kind, int value) {
    MathTree& t = *r.tree;
    if (t.count >= MATH_NODES)
        return -1;
    t.nodes[t.count] = {kind, static_cast<unsigned char>(value), -1, -1, 0, 0};
    return t.count++;
}

void add_child(MathTree& t, int parent, int child) {
    short* link = &t.nodes[parent].first;
    while (*link >= 0)
        link = &t.nodes[*link].next;
    *link = static_cast<short>(child);
}

int read_sum(Reader& r, int bracket);

// A number, a letter, a bracket or a fraction; -1 when none stands here.
int read_primary(Reader& r) {
    const int c = peek(r);
    if (is_digit(c)) {
        const int n = new_node(r, NUMBER, 0);
        if (n < 0)
            return -1;
        r.tree->nodes[n].start = static_cast<short>(r.i);
        while (is_digit(char_at(r.s, r.i)) || char_at(r.s, r.i) == '.')
            ++r.i;
        r.tree->nodes[n].length = static_cast<short>(r.i - r.tree->nodes[n].start);
        return n;
    }
    if (is_letter(c)) {
        ++r.i;
        return new_node(r, LETTER, c | 0x20);
    }
    if (c == '(' || c == '[') {
        ++r.i;
        const int inside = read_sum(r, c);
        return inside >= 0 && take(r, c == '(' ? ')' : ']') ? inside : -1;
    }
    if (c == FRAC_OPEN) {
        ++r.i;
        const int f = new_node(r, FRACTION, 0);
        const int top = f < 0 ? -1 : read_sum(r, FRAC_OPEN);
        if (top < 0 || !take(r, FRAC_MID))
            return -1;
        const int bottom = read_sum(r, FRAC_MID);
        if (bottom < 0 || !take(r, FRAC_CLOSE))
            return -1;
        add_child(*r.tree, f, top);
        add_child(*r.tree, f, bottom);
        return f;
    }
    return -1;
}

// A primary with its exponent, if one follows.
int read_factor(Reader& r) {
    const int base = read_primary(r);
    if (base < 0 || peek(r) != EXP_OPEN)
        return base;
    ++r.i;
    const int power = new_node(r, POWER, 0);
    const int exponent = power < 0 ? -1 : read_sum(r, EXP_OPEN);
    if (exponent < 0 || !take(r, EXP_CLOSE))
        return -1;
    add_child(*r.tree, power, base);
    add_child(*r.tree, power, exponent);
    return power;
}

bool starts_factor(int c) {
    return is_digit(c) || is_letter(c) || c == '(' || c == '[' || c == FRAC_OPEN;
}

// Factors side by side or joined by *. A number only leads a term or follows a *:
// x2 and 3 4 are no products a student writes, and 2 3/4 is a mixed number.
int read_term(Reader& r, int sign) {
    const int term = new_node(r, TERM, sign);
    if (term < 0)
        return -1;
    int last = -1;
    for (;;) {
        const bool times = last >= 0 && take(r, '*');
        const int c = peek(r);
        if (!starts_factor(c)) {
            if (times)
                return -1;
            break;
        }
        if (last >= 0 && !times &&
            (is_digit(c) || (c == FRAC_OPEN && r.tree->nodes[last].kind == NUMBER)))
            return -1;
        last = read_factor(r);
        if (last < 0)
            return -1;
        add_child(*r.tree, term, last);
    }
    return last >= 0 ? term : -1;
}

// Terms with their signs; a leading + is the same as none.
int read_sum(Reader& r, int bracket) {
    if (++r.depth > MAX_DEPTH)
        return -1;
    const int sum = new_node(r, SUM, bracket);
    if (sum < 0)
        return -1;
    int sign = '+';
    if (peek(r) == '+' || peek(r) == '-')
        sign = char_at(r.s, r.i++);
    for (;;) {
        const int term = read_term(r, sign);
        if (term < 0)
            return -1;
        add_child(*r.tree, sum, term);
        const int c = peek(r);
        if (c != '+' && c != '-')
            break;
        sign = c;
        ++r.i;
    }
    --r.depth;
    return sum;
}

// Two printed letters side by side are a word ("to", "or"), not a product.
bool has_printed_word(const char* s) {
    for (int i = 0; s[i] && s[i + 1]; ++i) {
        const int a = static_cast<unsigned char>(s[i]), b = static_cast<unsigned char>(s[i + 1]);
        if ((a & FIXED_BIT) && (b & FIXED_BIT) && is_letter(a & 0x7F) && is_letter(b & 0x7F))
            return true;
    }
    return false;
}

int count_children(const MathTree& t, int n) {
    int count = 0;
    for (int c = t.nodes[n].first; c >= 0; c = t.nodes[c].next)
        ++count;
    return count;
}

// Children of b's nodes already paired while their parents are compared.
bool taken[MATH_NODES];

bool same_node(const MathTree& a, int x, const MathTree& b, int y);

// Each child of x paired with an equal child of y not paired before. Equality is
// an equivalence, so taking the first equal child found never loses a pairing.
bool same_children_any_order(const MathTree& a, int x, const MathTree& b, int y) {
    bool same = true;
    for (int cx = a.nodes[x].first; cx >= 0 && same; cx = a.nodes[cx].next) {
        int cy = b.nodes[y].first;
        while (cy >= 0 && (taken[cy] || !same_node(a, cx, b, cy)))
            cy = b.nodes[cy].next;
        if (cy >= 0) {
            taken[cy] = true;
        } else {
            same = false;
        }
    }
    for (int cy = b.nodes[y].first; cy >= 0; cy = b.nodes[cy].next)
        taken[cy] = false;
    return same;
}

bool same_children_in_order(const MathTree& a, int x, const MathTree& b, int y) {
    int cx = a.nodes[x].first, cy = b.nodes[y].first;
    for (; cx >= 0 && cy >= 0; cx = a.nodes[cx].next, cy = b.nodes[cy].next) {
        if (!same_node(a, cx, b, cy))
            return false;
    }
    return true;
}

bool same_node(const MathTree& a, int x, const MathTree& b, int y) {
    const MathNode& p = a.nodes[x];
    const MathNode& q = b.nodes[y];
    if (p.kind != q.kind || p.value != q.value || p.length != q.length ||
        count_children(a, x) != count_children(b, y))
        return false;
    if (p.kind == NUMBER) {
        for (int k = 0; k < p.length; ++k) {
            if (char_at(a.text, p.start + k) != char_at(b.text, q.start + k))
                return false;
        }
        return true;
    }
    if (p.kind == SUM || p.kind == TERM)
        return same_children_any_order(a, x, b, y);
    return same_children_in_order(a, x, b, y);
}

}  // namespace

bool read_math_line(const char* line, MathTree* tree) {
    tree->text = line;
    tree->count = 0;
    Reader r{line, 0, 0, tree};
    const int root = new_node(r, LINE, 0);
    if (has_printed_word(line))
        return false;
    if (peek(r) == 0)
        return true;
    for (;;) {
        const int side = read_sum(r, 0);
        if (side < 0)
            return false;
        add_child(*tree, root, side);
        if (!take(r, '='))
            break;
    }
    return peek(r) == 0;
}

bool same_up_to_order(const MathTree& a, const MathTree& b) {
    return a.count > 0 && b.count > 0 && same_node(a, 0, b, 0);
}
