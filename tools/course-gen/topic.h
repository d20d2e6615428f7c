// SPDX-License-Identifier: GPL-3.0-or-later
// What the generator knows of one topic: how to make a problem of a given tier
// (with its hints and, for the study files, its worked steps), and the text that
// explains those steps.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "course-gen/math_line.h"
#include "course-gen/poly.h"
#include "course-gen/rng.h"
#include "lesson/curriculum.h"

namespace course {

struct Problem {
    MathLine lines[2];            // the problem, drawn in the large layout
    MathLine answers[2];          // the answer lines: fixed marks and blanks
    bool either_order = false;    // the two answer lines are one equation's two solutions
    std::vector<MathLine> hints;  // pairs; the last pair is the worked answer
    // The worked steps for a study example: the result lines of each step, one or
    // two a step, in the small layout.
    std::vector<std::vector<MathLine>> steps;
};

struct Topic {
    int tiers;  // difficulty tiers, easiest first
    Problem (*make)(Rng& rng, int tier);
    // The steps text: one group per step, every group's first line starting with a
    // character that is never shown ('&').
    std::vector<std::string> steps_text;
    int example_tiers[2];  // the tiers the two worked examples are drawn from
};

// Topics by their global number, as the curriculum numbers them: 1 to
// TOPIC_COUNT, entry 0 of its tables being the teacher's file. Its file_names
// name them; each subject's module adds its topics in the curriculum's order.
constexpr int TOPIC_COUNT = GLOBAL_TOPICS - 1;
const Topic& topic(int number);  // throws for a number outside 1..TOPIC_COUNT

// The topic modules, one per subject.
void add_signed_topics(std::vector<Topic>& topics);
void add_polynomial_topics(std::vector<Topic>& topics);
void add_factoring_topics(std::vector<Topic>& topics);
void add_equation_topics(std::vector<Topic>& topics);
void add_system_topics(std::vector<Topic>& topics);

// Small helpers the modules share.
std::string num(long long v);               // a number as the course writes it
MathLine line_of(const std::string& text);  // plain characters, no markup
// Adds a pair of hint lines to the problem; plain text becomes plain lines.
void hint(Problem& p, const MathLine& first, const MathLine& second);
void hint(Problem& p, const std::string& first, const std::string& second);
// An answer line of the form "x = v": the label printed, the value typed with its
// sign, + or -, in a blank of its own.
MathLine solution_line(const char* letter, long long value);
// Plain lines joined from pieces: texts, polynomials (as written in descending
// order) and lines. Each converts without a word, so that join's list mixes them.
struct Piece {
    MathLine line;
    Piece(const char* text) : line(line_of(text)) {}
    Piece(const std::string& text) : line(line_of(text)) {}
    Piece(const Poly& p);
    Piece(const MathLine& l) : line(l) {}
};
MathLine join(std::initializer_list<Piece> pieces);  // the pieces one after another
// A polynomial in brackets, and an operand after a sign: in brackets only when it is
// a single term with a minus sign.
MathLine bracketed(const Poly& p);
MathLine operand(const Poly& p);
// An answer line holding a polynomial the student types whole.
MathLine poly_answer(const Poly& p);
// An answer as the worked answers and examples write it, in readable text: a
// positive number without the + of its sign blank.
std::string written_answer(const MathLine& answer);
// An answer line holding a whole number typed with its sign, for the number topics.
MathLine number_answer(long long value);

}  // namespace course
