// SPDX-License-Identifier: GPL-3.0-or-later
#include "course-gen/topic.h"

#include <stdexcept>

namespace course {

namespace {

// A topic's number is nothing but its place in this vector, so the order of the calls below is the
// numbering: moving one module ahead of another renumbers the topics of both.
std::vector<Topic> all_topics() {
    std::vector<Topic> topics;
    add_signed_topics(topics);
    add_polynomial_topics(topics);
    add_factoring_topics(topics);
    add_equation_topics(topics);
    add_system_topics(topics);
    // Catches a module that adds too few or too many topics; topics in the wrong order pass
    // unnoticed.
    if (topics.size() != TOPIC_COUNT) {
        throw std::logic_error("the topic modules do not make the curriculum's " +
                               std::to_string(TOPIC_COUNT) + " topics");
    }
    return topics;
}

}  // namespace

const Topic& topic(int number) {
    // Built on the first call and kept until the program ends, so the references handed out stay
    // valid. If all_topics throws, nothing is kept and the next call builds again.
    static const std::vector<Topic> topics = all_topics();
    if (number < 1 || number > TOPIC_COUNT) {
        throw std::out_of_range("topic number " + std::to_string(number));
    }
    return topics[static_cast<std::size_t>(number - 1)];
}

std::string num(long long v) {
    return std::to_string(v);
}

MathLine line_of(const std::string& text) {
    MathLine line = plain_line();
    put(line, text);
    return line;
}

void hint(Problem& p, const MathLine& first, const MathLine& second) {
    p.hints.push_back(first);
    p.hints.push_back(second);
}

void hint(Problem& p, const std::string& first, const std::string& second) {
    hint(p, line_of(first), line_of(second));
}

Piece::Piece(const Poly& p) : line(plain_line()) {
    put_poly(line, p);
}

MathLine join(std::initializer_list<Piece> pieces) {
    MathLine line = plain_line();
    // Only the bytes of a piece are taken over; in all else the joined line stays as plain_line
    // makes it.
    for (const Piece& piece : pieces) {
        line.bytes += piece.line.bytes;
    }
    return line;
}

MathLine bracketed(const Poly& p) {
    MathLine line = plain_line();
    put_bracket(line, p);
    return line;
}

MathLine operand(const Poly& p) {
    // -3x comes out in brackets, while 3x and -3x + 1 do not. The count is tested first, so lead
    // is asked only about a polynomial that has a term.
    return term_count(p) == 1 && lead(p) < 0 ? bracketed(p) : Piece(p).line;
}

namespace {

// A number typed with its sign, + or -, into a sign blank that looks the same for
// both: the blanks do not tell whether the answer is negative.
void put_signed(MathLine& line, long long value) {
    // The sign goes in apart from the digits, so -7 is typed as - and then 7, and zero counts as
    // positive: +0.
    put(line, value < 0 ? "-" : "+", true);
    put(line, std::to_string(value < 0 ? -value : value), true);
}

}  // namespace

MathLine solution_line(const char* letter, long long value) {
    MathLine line = answer_line();
    put(line, std::string(letter) + " = ");
    put_signed(line, value);
    return line;
}

std::string written_answer(const MathLine& answer) {
    std::string written = readable(answer.bytes);
    // In "x = +5" the match starts at the equals sign, two characters before the +, so erasing
    // there leaves "x = 5".
    const std::size_t eq = written.find("= +");
    if (eq != std::string::npos)
        written.erase(eq + 2, 1);
    // Searching backwards from position 0 tests only the very start: "+7" becomes "7", while the +
    // inside "x + 3" stays.
    if (written.rfind('+', 0) == 0)
        written.erase(0, 1);
    return written;
}

MathLine poly_answer(const Poly& p) {
    MathLine line = answer_line();
    put_poly(line, p, true);
    return line;
}

MathLine number_answer(long long value) {
    MathLine line = answer_line();
    put_signed(line, value);
    return line;
}

}  // namespace course
