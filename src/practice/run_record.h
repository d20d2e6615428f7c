// SPDX-License-Identifier: GPL-3.0-or-later
// A run as the school's records see it: its figures, the line scores.csv
// gives it, and the place it leaves in its file; and where the student left
// off when the run begins.
#pragma once

#include "platform/pc.h"

// The figures of a run, counted once when the score screen comes up.
struct ScoreFigures {
    int missed;     // set missed flags
    int attempted;  // missed and correct
    int percentage;
    const char* file_name;  // the topic's name, or the teacher's file
};

ScoreFigures count_score(int subject, int topic);

// The run's line as scores.csv and the printed report give it: the name, date
// and file with their control bytes made visible, the missed problems' numbers
// with a blank between.
const pc::ScoreLine& run_score_line(const ScoreFigures& figures);

// Where the student left off in the current file and activity, when places
// are kept; 0 when nothing is kept of it.
int kept_next_problem();

// A run of the current file and activity begins, of this subject and topic:
// the missed problems kept from the last one (when kept_next_problem found a
// place) stand as missed in it, so that its retake offers them.
void begin_run_record(int subject, int topic);

// A report of the run was printed.
void note_run_printed();

// The run as it stands (a problem booked, the score screen, a report), for
// the records to keep should the program be closed.
void hand_run_standing();

// The run is over: its line and place are kept. Returns the records' bits of
// what could not be (records.h).
int end_run_record();
