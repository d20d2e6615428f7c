// SPDX-License-Identifier: GPL-3.0-or-later
#include "soak/session_model.h"

#include "data/record_file.h"
#include "practice/problem_runner.h"
#include "support/answer_keys.h"

namespace soak {

// Plays a student at random through the course, appending keystrokes to a script while keeping the
// figures those keys should lead to. read_course collects each topic's problems for both modes;
// sit then picks topics and modes, and run repeats load, solve and score until the run ends. solve
// types an answer, hints or an exit and books the result, and score continues, retakes or ends the
// run. Choices come from random_, so the same course, seed and target give the same script.
void read_course(Course& course) {
    for (int mode = 0; mode < 2; ++mode) {
        course[mode].resize(GLOBAL_TOPICS);
        for (int t = 1; t < GLOBAL_TOPICS; ++t) {
            const std::string path =
                std::string("\\") + (mode == BUILD_YOUR_SKILL ? BUILD_PREFIX : "") + file_names[t];
            const int count = count_records(path.c_str());
            for (int n = 1; n <= count; ++n) {
                char* list[PROBLEM_SLOTS];
                reset_text_pool();
                if (read_record(list, PROBLEM_SLOTS, path.c_str(), n) != 1)
                    break;
                int strings = 0;
                while (list[strings] != nullptr)
                    ++strings;
                const std::string first = test_support::typed_blanks(list[2]),
                                  second = test_support::typed_blanks(list[3]);
                // <Down> is typed only when both lines have blanks. Four strings precede the hint
                // pairs, so a record of ten strings has (10 - 4) / 2 = 3 pairs.
                course[mode][t].push_back({first +
                                               (!first.empty() && !second.empty() ? "<Down>" : "") +
                                               second + "<Enter>",
                                           (strings - 4) / 2});
            }
        }
    }
    reset_text_pool();
}

// The course is held by reference and must outlive the session.
Session::Session(const Course& course, unsigned seed) : course_(course), random_(seed) {
    for (auto& mode : next)
        for (auto& entry : mode)
            entry = 1;
    keys = "Ann<Enter>12/22/26<Enter>n<Enter>n<Enter>";  // sound off, the built-in disk
}

void Session::sit(int target) {
    for (bool first = true; !stopped_; first = false) {
        const int topic = 1 + static_cast<int>(random_() % (GLOBAL_TOPICS - 1));
        run(topic, static_cast<int>(random_() % 2), first, target);
    }
}

void Session::run(int topic, int mode, bool first, int target) {
    topic_ = topic;
    mode_ = mode;
    // Finds the last subject starting at or before the topic. If subject 2 began at topic 6 and
    // subject 3 at 11, topic 7 would be typed as subject 2, item 2.
    int subject = 1;
    while (first_topic[subject + 1] <= topic)
        ++subject;
    if (!first)
        keys += "4<Enter>";  // New Subject, from the activities
    keys += std::to_string(subject) + "<Enter>" + std::to_string(topic - first_topic[subject] + 1) +
            "<Enter>" + (mode == BUILD_YOUR_SKILL ? "2" : "3") + "<Enter><Enter>";
    // Each mode and topic resumes where its last run stopped; a position past the last problem
    // starts again at 1.
    int start = next[mode][topic];
    if (start < 1 || start > count() || start > 999)
        start = 1;
    next[mode][topic] = static_cast<std::int16_t>(start);
    problem_number = first_ = start;
    correct = 0;
    retake_ = false;
    printed_ = false;
    for (bool& flag : missed)
        flag = false;
    for (;;) {
        if (!load()) {
            if (!score(false, target))
                break;
            continue;
        }
        // Counting before solving lets the target problem be the one left with <Esc>, which leads
        // to the score screen where the script stops.
        ++problems;
        const End end = solve(problems >= target);
        if (end == FINALE) {
            ++finales;
            score(true, target);
            break;
        }
        if (end == LEFT && !score(false, target))
            break;
    }
    if (!stopped_)
        correct = 0;  // the menu's reset after the run
}

bool Session::load() {
    if (retake_) {
        // The search starts at the current number, counted from 1: with problem_number 4 and
        // problems 2 and 6 missed, it finds 6.
        int i = problem_number < 1 ? 0 : problem_number - 1;
        while (i < MISSED_FLAGS && !missed[i])
            ++i;
        if (i == MISSED_FLAGS) {
            retake_ = false;
            return false;
        }
        problem_number = i + 1;
    } else {
        problem_number = next[mode_][topic_];
    }
    return problem_number <= count();
}

void Session::outcome(bool was_missed) {
    const int n = problem_number;
    if (n >= 1 && n <= MISSED_FLAGS) {
        // Only a problem not yet marked as missed moves the position on. A wrong answer followed
        // by the right one therefore advances it once and ends with the flag cleared.
        if (!missed[n - 1])
            ++next[mode_][topic_];
        missed[n - 1] = was_missed;
    }
}

Session::End Session::book_correct() {
    ++correct;
    outcome(false);
    return mode_ == SOLVE_IT && correct == 20 ? FINALE : GO_ON;
}

// A problem missed again in a retake keeps its flag, so load would find it forever without this
// step past it.
void Session::finish_missed() {
    if (retake_)
        ++problem_number;
}

Session::End Session::solve(bool last) {
    const Problem& p = file()[problem_number - 1];
    const bool build = mode_ == BUILD_YOUR_SKILL && p.hint_pairs > 0;
    const int roll = static_cast<int>(random_() % 100);
    // Leaving books nothing, so next still points at this problem.
    if (last || roll < 3) {
        keys += "<Esc>";
        return LEFT;
    }
    if (roll < 15) {        // a wrong answer, then the right one
        keys += "<Enter>";  // the placeholders are never the answer
        outcome(true);
        keys += p.right;
        return book_correct();
    }
    if (roll < 25) {  // wrong twice: the answer is shown
        keys += "<Enter><Enter><Enter><Enter>";
        outcome(true);
        outcome(true);
        finish_missed();
        return GO_ON;
    }
    if (build && roll < 35) {  // the first hint, then the right answer
        // Before the last pair the question "Enter for answer" comes; another key declines.
        keys += p.hint_pairs == 1 ? "<C-p>x" : "<C-p>";
        // A hint counts as a miss until the right answer clears the flag.
        outcome(true);
        ++hints;
        keys += p.right;
        return book_correct();
    }
    if (build && roll < 45) {  // every hint, down to the worked answer
        for (int h = 0; h < p.hint_pairs; ++h) {
            keys += "<C-p>";
            outcome(true);
        }
        keys += "<Enter><Enter>";
        finish_missed();
        ++worked;
        return GO_ON;
    }
    if (!build && roll < 35)
        keys += "<C-p>";  // no hints in Solve It: the key does nothing
    keys += p.right;
    return book_correct();
}

bool Session::score(bool after_finale, int target) {
    // Reaching the target ends the script before a key is typed here, so this last run is not
    // counted in recorded.
    if (problems >= target) {
        stopped_ = true;
        return false;
    }
    int missed_count = 0;
    for (bool flag : missed)
        missed_count += flag;
    // Printing returns to the top, so the retake question is answered again after each report.
    for (;;) {
        retake_ = false;
        // The finale ends the run: its score screen asks no retake question.
        if (missed_count > 0 && !after_finale) {
            if (chance(40)) {
                keys += "y";
                problem_number = 1;
                retake_ = true;
                ++retakes;
                return true;
            }
            keys += "n";
        }
        if (chance(5)) {
            keys += "p<Enter>";
            ++prints;
            printed_ = true;
            last_report = report_figures(missed_count);
            continue;
        }
        // Going on needs a problem left: once load has run past the end, problem_number is above
        // count() and only <Esc> remains.
        if (!after_finale && count() >= problem_number && chance(50)) {
            keys += "<Enter>";
            return true;
        }
        keys += "<Esc>";
        // The run is over: its line goes into scores.csv.
        if (missed_count + correct > 0 || printed_)
            ++recorded;
        return false;
    }
}

std::string Session::report_figures(int missed_count) const {
    const int attempted = missed_count + correct;
    std::string text = "Problems attempted   ";
    text += attempted == 0
                ? "0"
                : "#" + std::to_string(first_) + " - #" + std::to_string(first_ + attempted - 1);
    text += "\r\nProblems correct     " + std::to_string(correct) + "\r\n";
    // The division drops the fraction: 2 correct of 3 gives 66%. With first_ at 5, those three
    // problems read #5 - #7.
    text += "Percentage correct   " +
            std::to_string(attempted > 0 ? 100 * correct / attempted : 0) + "%\r\n";
    text += "\r\n\r\n\r\n\r\n\r\nIncorrect problems:\r\n";
    const char* comma = "";
    for (int i = 0; i < MISSED_FLAGS; ++i)
        if (missed[i]) {
            text += comma + std::to_string(i + 1);
            comma = ",";
        }
    return text + "\r\n";
}

}  // namespace soak
