// SPDX-License-Identifier: GPL-3.0-or-later
// The whole bundled course: for every topic its Solve It and Build Your Skill
// problems and its two study files, drawn from one seed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "course-gen/topic.h"

namespace course {

// The seed of the bundled course (course/ holds what it makes).
constexpr std::uint64_t BUNDLED_SEED = 1;

constexpr int SOLVE_COUNT = 30;
constexpr int BUILD_COUNT = 20;

struct TopicFiles {
    int number = 0;
    std::string name;
    std::vector<Problem> solve;
    std::vector<Problem> build;
    std::vector<std::string> steps;     // record 1 of the steps file
    std::vector<MathLine> examples[2];  // records 1 and 2 of the examples file
};

struct Course {
    std::vector<TopicFiles> topics;
};

// Every topic's files, drawn from the seed: the same seed, the same course.
Course make_course(std::uint64_t seed);

// The layout rules a problem must keep to be drawn whole: every line fits the
// large layout and has glyphs, all letters are small, hints come in 2 to 5 pairs
// (with_hints: a Build Your Skill problem; Solve It shows none). Empty when it
// fits, else what is wrong.
std::string layout_fault(const Problem& p, bool with_hints = true);
// The same for the study files of a topic, and for one worked example of a steps
// text with pairs steps.
std::string example_fault(const std::vector<MathLine>& example, std::size_t pairs);
std::string study_fault(const TopicFiles& files);

// A problem's two lines as text, for messages.
std::string problem_key(const Problem& p);
// What no two problems of a topic share: the lines with their terms, factors and
// equations in a fixed order.
std::string identity(const Problem& p);

}  // namespace course
