// SPDX-License-Identifier: GPL-3.0-or-later
// One problem of a run: loaded from the topic's file, shown, answered with its
// hints, and booked with praise and the rewards.
#pragma once

constexpr int PROBLEM_SLOTS = 27;  // 26 strings and the null terminator

constexpr int FIRST_HINT = 4;      // the first string after the two answer lines
constexpr int SOLVE_IT_GOAL = 20;  // correct answers that end a Solve It run with the finale

extern char* current_problem[PROBLEM_SLOTS];
extern int praise_count;

void reset_praise_count();  // as the program loads it, for tests that run it again

// The result of load_next_problem when the student left the data-disk screen
// with Esc: run_problem then ends the run at once, back to the menus.
constexpr int PROBLEM_LEFT = -1;

// Reads the run's next problem (the next missed one in a retake) into list: 1 when
// a problem is loaded, 0 when none is left, PROBLEM_LEFT.
int load_next_problem(char** list);
// Shows the problem in list and takes the student's answers (loaded is
// load_next_problem's result): 1 to go on with the next problem, 0 when the run is over.
int run_problem(char** list, int subject, int topic, int loaded);
