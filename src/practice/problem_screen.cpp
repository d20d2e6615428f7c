// SPDX-License-Identifier: GPL-3.0-or-later
// The problem screen: top band, the problem and answer lines centred, the
// instruction band, the hint area and the message band.
#include "practice/problem_screen.h"

#include <cstring>

#include "device/keys.h"
#include "device/screen.h"
#include "lesson/curriculum.h"
#include "lesson/lesson_state.h"
#include "practice/answer_editor.h"
#include "text/draw_math.h"
#include "text/font.h"
#include "text/math_text.h"
#include "text/measure.h"
#include "text/print.h"

char typed_answers[2][ANSWER_SIZE];
char answer_blanks[2][ANSWER_SIZE];

namespace {

constexpr int LINE_GAP = 22;  // pixel rows from the first line of a pair to the second
constexpr int MESSAGE_ROW = 183;

// The placeholders of the blanks have the blank's width, so that a typed line
// measures like the record's line as long as the student types characters of
// the same width. An operator's blank holds EMPTY_OPERATOR, which the judge
// reads as nothing there. A letter's or digit's blank holds a letter that
// neither answer line uses: no order of the answer puts it there, so a line with
// such a blank left empty is never right.
constexpr char WIDE_LETTERS[] = "oabcdefghkmnpqrstuvwxyz";
constexpr char NARROW_LETTERS[] = "jil";

bool uses_letter(const char* line, char letter) {
    for (; *line; ++line) {
        if ((*line & 0x7F) == letter || (*line & 0x7F) == letter - 'a' + 'A')
            return true;
    }
    return false;
}

// The first letter of candidates that neither line uses; if they use them all,
// the first that is not the blank itself.
char unused_letter(const char* candidates, char* const* lines, unsigned char blank) {
    for (const char* c = candidates; *c; ++c) {
        if (!uses_letter(lines[0], *c) && !uses_letter(lines[1], *c))
            return *c;
    }
    return (blank | 0x20) == candidates[0] ? candidates[1] : candidates[0];
}

char placeholder_for(unsigned char blank, char* const* lines) {
    if (blank == EMPTY_OPERATOR)
        return '+';
    if (blank != '*' && is_operator_char(blank))
        return EMPTY_OPERATOR;
    return unused_letter(is_narrow_glyph(blank) ? NARROW_LETTERS : WIDE_LETTERS, lines, blank);
}

bool has_blank(const char* line) {
    return is_answer_blank(static_cast<unsigned char>(line[next_slot(line, 0)]));
}

const char* instruction_line(int subject, int topic) {
    if (subject < 0 || subject >= SUBJECT_ROWS || topic < 0 || topic >= INSTRUCTION_SLOTS) {
        return nullptr;
    }
    return instruction_lines[subject][topic];
}

}  // namespace

int prepare_answers(char* const* list) {
    for (int k = 0; k < 2; ++k) {
        const char* from = list[2 + k];
        char* to = typed_answers[k];
        int i = 0;
        for (; i < ANSWER_SIZE - 1 && from[i] != 0; ++i) {
            const auto ch = static_cast<unsigned char>(from[i]);
            to[i] = is_answer_blank(ch) ? placeholder_for(ch, list + 2) : from[i];
        }
        to[i] = 0;
        std::memcpy(answer_blanks[k], to, static_cast<std::size_t>(i) + 1);
    }
    return !has_blank(list[2]) && !has_blank(list[3]);
}

// The width of all but the last byte decides, as the lines were laid out; a
// line too wide for the screen starts at its left edge.
int centre_column(const char* line) {
    const int length = static_cast<int>(std::strlen(line));
    const int column = (LARGE_LINE_COLUMNS - large_text_width(line, length - 1)) / 2;
    return column < 0 ? 0 : column;
}

void draw_problem_lines(char* const* lines, int row) {
    for (int k = 0; k < 2; ++k) {
        set_text_cursor(row + LINE_GAP * k, centre_column(lines[k]));
        draw_math_large(lines[k]);
    }
}

void draw_problem_screen(char* const* list, int band) {
    clear_screen();
    fill_rect(0, 5, 0, 39, band);
    fill_rect(113, 123, 0, 39, band);
    fill_pattern(114, 122, 1, 38, 0);
    fill_rect(181, 191, 0, 39, band);
    fill_pattern(182, 190, 1, 38, 0);
    show_prompt_line();
    draw_problem_lines(list, 13);
    draw_problem_lines(list + 2, 72);
}

// A teacher's file has no instruction line: its band stays solid.
void draw_instruction_band(int subject, int topic, int band) {
    fill_rect(113, 123, 0, 39, band);
    if (subject == 0)
        return;
    fill_rect(114, 122, 3, 36, 0);
    const char* line = instruction_line(subject, topic);
    if (line != nullptr)
        print_at(115, 4, line);
}

void show_in_hint_area(char* const* lines) {
    mark_fixed(lines[0]);
    mark_fixed(lines[1]);
    fill_pattern(124, 180, 0, 39, 0);
    draw_problem_lines(lines, 131);
}

void show_message(int column, const char* text) {
    fill_pattern(182, 190, 1, 38, 0);
    print_at(MESSAGE_ROW, column, text);
}

void show_prompt_line() {
    if (lesson.practice_mode == BUILD_YOUR_SKILL) {
        show_message(4, " <Ctrl> P: Prompt <Esc>: Score ");
    } else {
        show_message(12, " <Esc>: Score ");
    }
}

void wait_for_enter() {
    while (read_key() != KEY_ENTER) {
    }
}
