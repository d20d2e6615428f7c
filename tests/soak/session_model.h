// SPDX-License-Identifier: GPL-3.0-or-later
// A model of the lesson for the long sitting: the course's problems as the
// program reads them, and a student who works through random topics and modes,
// writing the key script as they go and keeping the figures the lesson must end
// with.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "lesson/curriculum.h"
#include "lesson/lesson_state.h"

namespace soak {

// What the student types for one problem, read from the disk as the program reads it.
struct Problem {
    std::string right;  // the blanks of both answer lines, then Enter
    int hint_pairs = 0;
};

// [mode][topic]: the problems of every file of the course.
using Course = std::vector<std::vector<Problem>>[2];

// The course on the data disk the machine was started with.
void read_course(Course& course);

// The lesson as the key script drives it: the same bookkeeping the runner and
// the score screen do, written out plainly from what the student sees.
class Session {
  public:
    Session(const Course& course, unsigned seed);

    // Runs of random topics and modes until problems have been set; the script
    // stops at the score screen that follows the last one.
    void sit(int target);

    std::string keys;
    int problems = 0;
    int prints = 0;
    int recorded = 0;  // runs ended with a line in scores.csv
    int retakes = 0, finales = 0, worked = 0, hints = 0;
    std::string last_report;  // the figures the last printed report ends with
    std::int16_t next[2][GLOBAL_TOPICS];
    int correct = 0;
    bool missed[MISSED_FLAGS] = {};
    int problem_number = 0;

  private:
    enum End { GO_ON, LEFT, FINALE };
    bool printed_ = false;  // a report of the run was printed

    bool chance(int percent) { return static_cast<int>(random_() % 100) < percent; }
    const std::vector<Problem>& file() const { return course_[mode_][topic_]; }
    int count() const { return static_cast<int>(file().size()); }

    void run(int topic, int mode, bool first, int target);
    bool load();
    void outcome(bool was_missed);
    End book_correct();
    void finish_missed();
    End solve(bool last);
    // The score screen; false when the run ends there.
    bool score(bool after_finale, int target);
    // The figures of the printed report, from "Problems attempted" to its end.
    std::string report_figures(int missed_count) const;

    const Course& course_;
    std::mt19937 random_;
    int topic_ = 1;
    int mode_ = 0;
    int first_ = 1;
    bool retake_ = false;
    bool stopped_ = false;
};

}  // namespace soak
