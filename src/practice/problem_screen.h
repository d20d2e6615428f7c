// SPDX-License-Identifier: GPL-3.0-or-later
// The pieces of the problem screen shared by the runner and the score screen:
// the answer buffers, centring, the bands and their messages.
#pragma once

constexpr int ANSWER_SIZE = 200;  // an answer line of 199 bytes and its NUL

// The columns of the large font a problem, answer or hint line is centred in.
constexpr int LARGE_LINE_COLUMNS = 39;

// What an operator's blank holds until the student types into it.
constexpr char EMPTY_OPERATOR = '%';

extern char typed_answers[2][ANSWER_SIZE];
// The answer lines as shown before any typing, kept while the student types.
extern char answer_blanks[2][ANSWER_SIZE];

// Copies the record's answer lines with a placeholder of the same width in every
// blank, into typed_answers and answer_blanks; 1 when neither line has a blank. The lines must fit
// ANSWER_SIZE.
int prepare_answers(char* const* list);

// The column a large-font line starts at to stand in the middle of the screen.
int centre_column(const char* line);
// Two lines in the large font, centred, the first at pixel row row.
void draw_problem_lines(char* const* lines, int row);
// The whole screen of a problem: its bands in colour band, the prompt line, the
// problem lines and the answer lines with their blanks.
void draw_problem_screen(char* const* list, int band);
// The band under the answers, with the topic's instruction in it.
void draw_instruction_band(int subject, int topic, int band);
// Clears the hint area and shows a pair of lines there, fixed.
void show_in_hint_area(char* const* lines);

// The bottom band's line of keys for the run's mode.
void show_prompt_line();
// text alone in the bottom band, from column column.
void show_message(int column, const char* text);
// Reads keys until Enter.
void wait_for_enter();
