// SPDX-License-Identifier: GPL-3.0-or-later
// A run as the school's records see it: its figures, the line scores.csv
// gives it, and the place it leaves in its file; and where the student left
// off when the run begins.
#pragma once

#include "platform/pc.h"

// The figures of a run, counted once when the score screen comes up. They are
// the run's own: problems missed at an earlier sitting and carried into it to
// be retaken count in none of them, only in to_retake.
struct ScoreFigures {
    int missed;     // problems of this run missed
    int correct;    // problems of this run answered right
    int attempted;  // missed and correct
    int percentage;
    int to_retake;          // set missed flags: this run's misses and the carried ones
    const char* file_name;  // the topic's name, or the teacher's file
};

ScoreFigures count_score(int subject, int topic);

// Whether problem i + 1 was missed in this run, not carried into it.
bool missed_in_run(int i);

// The run's line as scores.csv and the printed report give it: the name, date
// and file with their control bytes made visible, the missed problems' numbers
// with a blank between.
const pc::ScoreLine& run_score_line(const ScoreFigures& figures);

// Where the student left off in the current file and activity, when places
// are kept; 0 when nothing is kept of it.
int kept_next_problem();

// A run of the current file and activity begins, of this subject and topic:
// the missed problems kept from the last one (when kept_next_problem found a
// place) before its first problem stand as missed in it, so that its retake
// offers them, and stay kept until retaken right.
void begin_run_record(int subject, int topic);

// A report of the run was printed.
void note_run_printed();

// The run as it stands (a problem booked, the score screen, a report), for
// the records to keep should the program be closed.
void hand_run_standing();

// The run is over: its line and place are kept. Returns the records' bits of
// what could not be (records.h).
int end_run_record();
