// SPDX-License-Identifier: GPL-3.0-or-later
// A class's runs summed up for its teacher: for each file or topic, each
// student's runs, best and last result, and the problems missed most often,
// beside the class's medians.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "quad-disk/score_reader.h"

namespace quad_disk {

struct StudentResult {
    std::string name;  // as first written
    int runs = 0, best = 0, last = 0;
    std::string last_date;
    std::vector<std::pair<int, int>> most_missed;  // problem and times missed, most often first
};

struct TopicResults {
    std::string file;                     // the file or topic, as first written
    std::vector<StudentResult> students;  // by name
    double median_best = 0, median_last = 0;
};

// The runs' topics by name. A student is the name typed, its capitals set
// aside, as is a topic; the runs come in the order they were made, so that the
// last of a student's is their last result.
std::vector<TopicResults> summarise(const std::vector<ScoreRun>& runs);

// The problems missed most often: "4 (3x), 7 (2x), 9".
std::string missed_text(const StudentResult& student);
// A median as a person writes it: 80, or 72.5 between two results.
std::string median_text(double median);

// The summary as text: a table a topic, under a line with its medians.
std::string score_table(const std::vector<TopicResults>& topics);

}  // namespace quad_disk
