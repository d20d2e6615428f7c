// SPDX-License-Identifier: GPL-3.0-or-later
#include "course-gen/topic_records.h"

#include "lesson/curriculum.h"
#include "practice/answer_judge.h"

namespace course {

namespace {

MathLine line(const std::string& bytes) {
    MathLine l;
    l.bytes = bytes;
    return l;
}

}  // namespace

// The four files differ only by a prefix to the topic's name: none for Solve It, L for Build Your
// Skill, t for the steps text and e for the examples.
TopicFiles topic_of(int number, const std::function<Records(const std::string&)>& records) {
    TopicFiles t;
    t.number = number;
    t.name = file_names[number];
    for (int build = 0; build < 2; ++build) {
        for (const auto& strings : records((build ? "L" : "") + t.name)) {
            Problem p;
            for (std::size_t k = 0; k < strings.size(); ++k) {
                if (k < 2) {
                    // A record's strings go by position: 0 and 1 are the problem, 2 and 3 the
                    // answers, the rest hints. The marked second answer must be tested before the
                    // general answer case, which would keep the mark as part of the line.
                    p.lines[k] = line(strings[k]);
                } else if (k == 3 && strings[k].rfind(EITHER_ORDER, 0) == 0) {
                    p.answers[1] = line(strings[k].substr(1));
                    p.either_order = true;
                } else if (k < 4)
                    p.answers[k - 2] = line(strings[k]);
                else
                    p.hints.push_back(line(strings[k]));
            }
            (build ? t.build : t.solve).push_back(p);
        }
    }
    const Records steps = records("t" + t.name);
    if (!steps.empty())
        t.steps = steps.front();
    const Records examples = records("e" + t.name);
    // Records after the second are ignored, and an example without a record stays empty.
    for (std::size_t k = 0; k < 2 && k < examples.size(); ++k)
        for (const std::string& bytes : examples[k])
            t.examples[k].push_back(line(bytes));
    return t;
}

}  // namespace course
