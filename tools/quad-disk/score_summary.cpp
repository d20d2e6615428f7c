// SPDX-License-Identifier: GPL-3.0-or-later
#include "quad-disk/score_summary.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>

namespace quad_disk {

namespace {

// Folds the runs into one tally a student within each topic, turns the tallies into results with
// class medians, and sets these out as a text table. summarise keys its maps by folded names, so
// spellings that differ in capitals share a tally, and topics and students come out in the order
// of those keys. finished cuts each tally's misses to the most frequent, no more than this
// constant. score_table only formats what summarise returned, with the help of missed_text and
// median_text.
constexpr std::size_t MOST_MISSED_SHOWN = 3;

// Takes a copy, so the sort leaves the caller's list alone. An even count gives the mean of the
// middle two: 70 and 75 give 72.5, the division by 2.0 keeping the half. An empty list gives 0.
double median(std::vector<int> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t half = values.size() / 2;
    return values.size() % 2 == 1 ? values[half] : (values[half - 1] + values[half]) / 2.0;
}

struct Tally {
    StudentResult result;
    std::map<int, int> missed;  // problem: times
};

StudentResult finished(Tally& tally) {
    std::vector<std::pair<int, int>> missed(tally.missed.begin(), tally.missed.end());
    // The map hands the problems over by rising number, and the stable sort keeps that order among
    // equal counts: misses {2:1, 4:3, 7:2, 9:1} become 4, 7, 2 once cut to three.
    std::stable_sort(missed.begin(), missed.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    missed.resize(std::min(missed.size(), MOST_MISSED_SHOWN));
    tally.result.most_missed = missed;
    return tally.result;
}

}  // namespace

std::vector<TopicResults> summarise(const std::vector<ScoreRun>& runs) {
    // topic's key: its name and its students, each by key
    std::map<std::string, std::pair<std::string, std::map<std::string, Tally>>> topics;
    for (const ScoreRun& run : runs) {
        auto& [file, students] = topics[folded_case(run.file)];
        if (file.empty()) {
            file = run.file;
        }
        Tally& tally = students[folded_case(run.name)];
        StudentResult& s = tally.result;
        if (s.runs++ == 0) {
            s.name = run.name;
        }
        s.best = std::max(s.best, run.percentage);
        // Overwritten by each run, so the last one in the list stays, even when it is worse than
        // an earlier one.
        s.last = run.percentage;
        s.last_date = run.date;
        for (int problem : run.missed) {
            ++tally.missed[problem];
        }
    }
    std::vector<TopicResults> summary;
    for (auto& [key, topic] : topics) {
        TopicResults& t = summary.emplace_back();
        t.file = topic.first;
        // One best and one last a student, so a student with ten runs weighs no more in the
        // medians than one with a single run.
        std::vector<int> best, last;
        for (auto& [name, tally] : topic.second) {
            t.students.push_back(finished(tally));
            best.push_back(t.students.back().best);
            last.push_back(t.students.back().last);
        }
        t.median_best = median(best);
        t.median_last = median(last);
    }
    return summary;
}

std::string missed_text(const StudentResult& student) {
    std::string text;
    for (const auto& [problem, times] : student.most_missed) {
        text += (text.empty() ? "" : ", ") + std::to_string(problem);
        if (times > 1) {
            text += " (" + std::to_string(times) + "x)";
        }
    }
    return text;
}

std::string median_text(double median) {
    char text[16];
    // The results are whole numbers, so their median is whole or ends in .5 and one decimal loses
    // nothing.
    std::snprintf(text, sizeof text, median == static_cast<int>(median) ? "%.0f" : "%.1f", median);
    return text;
}

std::string score_table(const std::vector<TopicResults>& topics) {
    constexpr std::size_t COLUMNS = 6;
    using Row = std::array<std::string, COLUMNS>;
    const Row head = {"Student", "Runs", "Best", "Last", "Last date", "Missed most often"};
    const bool right[COLUMNS] = {false, true, true, true, false, false};
    std::string text;
    for (const TopicResults& t : topics) {
        std::vector<Row> rows = {head};
        for (const StudentResult& s : t.students) {
            rows.push_back({s.name.empty() ? "(no name)" : s.name, std::to_string(s.runs),
                            std::to_string(s.best) + "%", std::to_string(s.last) + "%", s.last_date,
                            missed_text(s)});
        }
        // Measured anew for each topic, with the headings among the rows, so a column is never
        // narrower than its title.
        std::array<std::size_t, COLUMNS> width{};
        for (const Row& row : rows) {
            for (std::size_t c = 0; c < COLUMNS; ++c) {
                width[c] = std::max(width[c], row[c].size());
            }
        }
        const std::size_t count = t.students.size();
        text += t.file + ": " + std::to_string(count) + (count == 1 ? " student" : " students") +
                "; class median: best " + median_text(t.median_best) + "%, last " +
                median_text(t.median_last) + "%\n";
        for (const Row& row : rows) {
            std::string line;
            for (std::size_t c = 0; c < COLUMNS; ++c) {
                const std::string pad(width[c] - row[c].size(), ' ');
                line += "  " + (right[c] ? pad + row[c] : row[c] + pad);
            }
            text += line.substr(0, line.find_last_not_of(' ') + 1) + "\n";
        }
        text += "\n";
    }
    return text;
}

}  // namespace quad_disk
