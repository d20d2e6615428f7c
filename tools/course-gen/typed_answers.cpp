// SPDX-License-Identifier: GPL-3.0-or-later
#include "course-gen/typed_answers.h"

#include "practice/answer_editor.h"
#include "practice/answer_judge.h"
#include "practice/problem_screen.h"
#include "text/math_text.h"

namespace course {

namespace {

// What a line shows before any typing, and what its blanks hold.
std::string printed(const std::string& bytes) {
    // The byte of a blank also holds the character that belongs there, so leaving those bytes out
    // gives just the fixed marks; blanks keeps exactly the bytes dropped here.
    std::string out;
    for (char b : bytes)
        if (!is_answer_blank(static_cast<unsigned char>(b)))
            out += b;
    return out;
}

std::string blanks(const std::string& bytes) {
    std::string out;
    for (char b : bytes)
        if (is_answer_blank(static_cast<unsigned char>(b)))
            out += b;
    return out;
}

// The two lines typed blank by blank, as the editor fills them, line k with the
// characters of line order[k]; whether the judge takes it.
std::string judged(const Problem& p, const int order[2]) {
    // Copies, because the list below takes pointers to writable characters. The second line gets
    // the either-order mark in front, as in a topic's record files, and the list puts the answers
    // at 2 and 3, their places in a record.
    std::string lines[2] = {
        p.answers[0].bytes,
        (p.either_order ? std::string(1, EITHER_ORDER) : "") + p.answers[1].bytes};
    char* list[] = {nullptr, nullptr, lines[0].data(), lines[1].data(), nullptr};
    // Has to come before the typing: typed_answers outlives this call, and a problem with either
    // order goes through here twice.
    prepare_answers(list);
    for (int e = 0; e < 2; ++e) {
        char* typed = typed_answers[e];
        int slot = next_slot(typed, 0);
        for (char c : blanks(p.answers[order[e]].bytes)) {
            // A zero byte here means the blanks ran out with characters still to type. The test
            // must come before the write, which would otherwise overwrite the end of the string.
            // Too few characters are not reported here but left to the judge.
            if (typed[slot] == 0)
                return "answer line " + std::to_string(e + 1) + " too narrow for " +
                       readable(p.answers[order[e]].bytes);
            typed[slot] = c;
            slot = next_slot(typed, slot + 1);
        }
    }
    const char* const typed[2] = {typed_answers[0], typed_answers[1]};
    const char* const answer[2] = {list[2], list[3]};
    return answer_is_right(typed, answer) ? "" : "the judge does not take it";
}

}  // namespace

std::string typing_fault(const Problem& p) {
    for (const MathLine& a : p.answers) {
        // The longest line let through has ANSWER_SIZE - 1 bytes, which leaves room for the
        // closing zero.
        if (a.bytes.size() >= static_cast<std::size_t>(ANSWER_SIZE))
            return "an answer line longer than the program keeps";
    }
    const int as_written[2] = {0, 1}, swapped[2] = {1, 0};
    const std::string fault = judged(p, as_written);
    if (!fault.empty())
        return "the answer typed into its blanks: " + fault;
    if (!p.either_order)
        return "";
    // Lines such as "x = +2" and "x = -5" pass, since both print just "x = " once the typed sign
    // and digits are left out.
    if (printed(p.answers[0].bytes) != printed(p.answers[1].bytes))
        return "two solutions in either order that print differently";
    const std::string other = judged(p, swapped);
    return other.empty() ? "" : "the answers typed in the other order: " + other;
}

}  // namespace course
