// SPDX-License-Identifier: GPL-3.0-or-later
// The school's records, beside the machine: each student's place in every
// topic from one sitting to the next, and a line in scores.csv for every run.
// The lesson tells them how a run stands and when it ends, and asks where the
// student left off; the desktop keeps them in files, the page in the browser's
// storage. Where places are not kept (--no-progress, or a headless run without
// --progress) every sitting begins afresh, as on the school's PCs.
#pragma once

#include <cstdint>

#include "platform/hardware/pc_types.h"

namespace records {

// The problems a record file can hold, each with its missed flag.
constexpr int MAX_PROBLEMS = 255;

// Where a student stands in one problem file and activity.
struct Place {
    int next_problem;                   // where the next run of it begins
    std::uint8_t missed[MAX_PROBLEMS];  // flag i for problem i + 1: missed, not yet retaken
};

// A run as it stands: its figures, as its line of scores.csv gives them, and
// the place it leaves in its file.
struct Run {
    pc::ScoreLine score;
    const char* data_path;  // the data disk, as the lesson names it (\, A:\, ...)
    const char* file;       // the problem file's name on it
    int activity;           // 1 Build Your Skill, 0 Solve It
    Place place;
};

// What a run's end could not keep, each said (here and on standard error) the
// first time only: bits of these.
constexpr int SCORE_LOST = 1;
constexpr int PLACE_LOST = 2;

// Whether places are kept in this run of the program.
bool keeps_places();

// Today's date for the date field, at most size - 1 characters and a NUL.
void today(char* date, int size);

// The student of the sitting, by the name typed (at most size bytes): where
// they left off is read.
void set_student(const char* name, int size);

// Where the student left off in a problem file of the disk and an activity;
// false when nothing is kept of it.
bool find_place(const char* data_path, const char* file, int activity, Place& place);

// The run as it stands after a problem or a report: kept as it stands if the
// program is closed before the run ends.
void run_stands(const Run& run);

// The run is over: its line goes into scores.csv and its place is kept.
// Returns the bits of what could not be.
int run_ended(const Run& run);

}  // namespace records
