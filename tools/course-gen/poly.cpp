// SPDX-License-Identifier: GPL-3.0-or-later
#include "course-gen/poly.h"

namespace course {

namespace {

// Does exact arithmetic on polynomials held as maps from powers to coefficients, and writes them
// as math lines. Sums and products send their terms through add_term, which merges equal powers
// and drops a coefficient that reaches 0. So comparing the maps compares the polynomials, and an
// empty map is the polynomial 0. put_poly walks the map as it stands, because the map's own
// ordering is already the written order.
void add_term(Poly& p, const Powers& e, long long c) {
    if (c == 0) {
        return;
    }
    // A missing power starts at 0 here, so new and existing terms take the same path. Adding 3 to
    // a stored -3 leaves 0 and the entry goes; slot must not be used after that erase.
    long long& slot = p.terms[e];
    slot += c;
    if (slot == 0) {
        p.terms.erase(e);
    }
}

void put_letters(MathLine& line, const Powers& e, bool typed) {
    static const char* const letters[] = {"x", "y"};
    for (int v = 0; v < 2; ++v) {
        if (e[v] >= 1) {
            put(line, letters[v], typed);
        }
        if (e[v] >= 2) {
            put_exp(line, std::to_string(e[v]), typed);
        }
    }
}

}  // namespace

Poly constant(long long c) {
    return monomial(c, 0, 0);
}

Poly monomial(long long c, int px, int py) {
    Poly p;
    add_term(p, Powers{px, py}, c);
    return p;
}

Poly linear(long long a, long long b) {
    return monomial(a, 1) + constant(b);
}

Poly operator+(const Poly& p, const Poly& q) {
    Poly r = p;
    for (const auto& [e, c] : q.terms) {
        add_term(r, e, c);
    }
    return r;
}

Poly operator-(const Poly& p, const Poly& q) {
    return p + q * constant(-1);
}

Poly operator*(const Poly& p, const Poly& q) {
    Poly r;
    for (const auto& [e1, c1] : p.terms) {
        for (const auto& [e2, c2] : q.terms) {
            add_term(r, Powers{e1[0] + e2[0], e1[1] + e2[1]}, c1 * c2);
        }
    }
    return r;
}

bool operator==(const Poly& p, const Poly& q) {
    return p.terms == q.terms;
}

int term_count(const Poly& p) {
    return static_cast<int>(p.terms.size());
}

long long lead(const Poly& p) {
    return p.terms.empty() ? 0 : p.terms.begin()->second;
}

void put_poly(MathLine& line, const Poly& p, bool typed) {
    if (p.terms.empty()) {
        put(line, "0", typed);
        return;
    }
    bool first = true;
    for (const auto& [e, c] : p.terms) {
        const long long size = c < 0 ? -c : c;
        if (first) {
            if (c < 0) {
                put(line, "-", typed);
            }
        } else {
            put(line, " ");
            put(line, c < 0 ? "-" : "+", typed);
            put(line, " ");
        }
        const bool has_letters = e[0] > 0 || e[1] > 0;
        // A size of 1 is dropped only before a letter: -1 with x^2 gives -x^2, but a plain 1 must
        // still be written.
        if (size != 1 || !has_letters) {
            put(line, std::to_string(size), typed);
        }
        put_letters(line, e, typed);
        first = false;
    }
}

void put_bracket(MathLine& line, const Poly& p, bool typed) {
    put(line, "(");
    put_poly(line, p, typed);
    put(line, ")");
}

std::string text(const Poly& p) {
    MathLine line = plain_line();
    put_poly(line, p);
    return readable(line.bytes);
}

}  // namespace course
