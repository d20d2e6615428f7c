// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a line of math text as mathematics: sides joined by =, each a sum of
// signed terms, each term a product of factors (numbers, letters, brackets,
// fractions, powers). Two lines read this way can be compared up to the order of
// the terms of every sum and the factors of every product, and nothing more:
// no arithmetic, no moving of signs or brackets.
#pragma once

constexpr int MATH_NODES = 512;

// What a node is. A bracket is the SUM inside it (its value the bracket); a
// POWER's children are the base and the exponent's SUM, a FRACTION's the top's
// and the bottom's; the LINE's children are the sides of its = signs.
namespace math_kind {
enum : unsigned char { LINE, SUM, TERM, NUMBER, LETTER, POWER, FRACTION };
}

struct MathNode {
    unsigned char kind;
    unsigned char value;  // a term's sign, a letter, a bracket
    short first;          // first child, or -1
    short next;           // next sibling, or -1
    short start;          // a number: where its characters begin in the line
    short length;
};

struct MathTree {
    const char* text;  // the line read; numbers are compared on its characters
    MathNode nodes[MATH_NODES];
    int count;  // node 0 is the whole line
};

// False when the line is not mathematics the reader knows (a printed word, an
// inequality, a percent sign, a mixed number, a dangling operator): such a line
// can only be compared character by character. Letters are read in lower case.
bool read_math_line(const char* line, MathTree* tree);

// Whether two lines read by read_math_line say the same up to the order of terms
// and factors.
bool same_up_to_order(const MathTree& a, const MathTree& b);
