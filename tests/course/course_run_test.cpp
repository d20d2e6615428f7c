// SPDX-License-Identifier: GPL-3.0-or-later
// One problem of every topic, from the bundled course, run by the real problem
// runner on the headless machine: typing the intended answer brings the praise.
#include <gtest/gtest.h>

#include <filesystem>

#include "course-gen/course.h"
#include "course-gen/topic_records.h"
#include "course-gen/verify.h"
#include "data/record_file.h"
#include "lesson/curriculum.h"
#include "lesson/lesson_state.h"
#include "platform/machine/pc_testing.h"
#include "practice/answer_editor.h"
#include "practice/answer_judge.h"
#include "practice/practice_fixture.h"
#include "practice/problem_runner.h"
#include "practice/problem_screen.h"
#include "support/answer_keys.h"
#include "text/math_reader.h"

namespace {

// The generated course meets the real program on two paths here. In the first, a problem is
// written to a disk file, loaded by load_next_problem and answered through run_problem with
// scripted keys. In the other, the built disk is mounted and its records come back through
// read_record, to be compared with the generator's bytes or rebuilt into a TopicFiles for
// verify_topic. The disk tests skip when SIGNED.ADD is absent. Readers here reset the text pool
// before a record and set keep_case to 1 only around the "t" and "e" files.
class CourseRun : public practice_test::PracticeTest {};

TEST_F(CourseRun, TypingTheIntendedAnswerIsPraisedInEveryTopic) {
    const course::Course c = course::make_course(1);
    for (const course::TopicFiles& t : c.topics) {
        const course::Problem& p = t.solve.front();
        // The file gets a single record in the order the reader expects: two problem lines, then
        // two answers. Hints are left out.
        write_disk_file(
            t.name, {{p.lines[0].bytes, p.lines[1].bytes, p.answers[0].bytes, p.answers[1].bytes}});
        std::string keys = p.answers[0].typing;
        // The second answer is typed only if it has something to type; <Down> moves to its line
        // first.
        if (!p.answers[1].typing.empty()) {
            keys += "<Down>" + p.answers[1].typing;
        }
        start(keys + "<Enter>", SOLVE_IT);
        lesson.topic_index = t.number;
        // Record 1 is the only one in the file just written, so the loader must be told to begin
        // there.
        next_problem[SOLVE_IT][t.number] = 1;
        // Finds the subject whose range of topics holds this one. If first_topic held 1 for
        // subject 1 and 6 for subject 2, topic 6 would step on to subject 2 and be passed below as
        // place 0 within it, while topic 5 would stay in subject 1 at place 4.
        int subject = 1;
        while (first_topic[subject + 1] <= t.number) {
            ++subject;
        }
        const int loaded = load_next_problem(current_problem);
        reset_text_pool();
        ASSERT_EQ(loaded, 1) << t.name;
        // Starts at 0 so that a run that never returns from run_problem cannot pass for the 1
        // expected below.
        int result = 0;
        // A wrong answer would wait for a second try, and the key script ends.
        EXPECT_TRUE(practice_test::runs_to_end([&] {
            result = run_problem(current_problem, subject, t.number - first_topic[subject], loaded);
        })) << t.name
            << " did not take " << keys;
        EXPECT_EQ(result, 1) << t.name;
        // Compared with 1 for every topic, not with a running sum, so the count has to begin at
        // zero on each pass.
        EXPECT_EQ(lesson.correct_count, 1) << t.name << " did not take " << keys;
        EXPECT_TRUE(practice_test::text_at(183, 12, "Congratulations!")) << t.name;
    }
}

// The disk the build made from the course source, read back by the program's own
// record reader, holds exactly the generator's bytes: the source notation loses
// nothing on the way.
TEST(CourseDisk, HoldsTheGeneratorsRecordsByteForByte) {
    const std::filesystem::path disk = std::filesystem::path(QC_BUILD_DIR) / "disk";
    if (!std::filesystem::exists(disk / "SIGNED.ADD")) {
        GTEST_SKIP() << "the data disk is not built";
    }
    ASSERT_EQ(pc::testing::start({"--disk", disk.string(), "--keys", ""}), -1);
    const course::Course c = course::make_course(1);
    auto expect_record = [](const std::string& name, int n, const std::vector<std::string>& want) {
        char* list[PROBLEM_SLOTS];
        reset_text_pool();
        ASSERT_EQ(read_record(list, PROBLEM_SLOTS, ("\\" + name).c_str(), n), 1) << name << n;
        std::size_t k = 0;
        for (; list[k] != nullptr && k < want.size(); ++k) {
            EXPECT_EQ(std::string(list[k]), want[k]) << name << " record " << n << " string " << k;
        }
        EXPECT_EQ(list[k], nullptr) << name << " record " << n << " has more strings";
        EXPECT_EQ(k, want.size()) << name << " record " << n << " has fewer strings";
    };
    for (const course::TopicFiles& t : c.topics) {
        for (int build = 0; build < 2; ++build) {
            const auto& problems = build ? t.build : t.solve;
            const std::string name = (build ? "L" : "") + t.name;
            ASSERT_EQ(count_records(("\\" + name).c_str()), static_cast<int>(problems.size()));
            for (std::size_t n = 0; n < problems.size(); ++n) {
                const course::Problem& p = problems[n];
                std::vector<std::string> want = {
                    p.lines[0].bytes, p.lines[1].bytes, p.answers[0].bytes,
                    (p.either_order ? std::string(1, EITHER_ORDER) : "") + p.answers[1].bytes};
                for (const auto& h : p.hints) {
                    if (build)
                        want.push_back(h.bytes);
                }
                expect_record(name, static_cast<int>(n + 1), want);
            }
        }
        keep_case = 1;
        expect_record("t" + t.name, 1, t.steps);
        for (int k = 0; k < 2; ++k) {
            std::vector<std::string> want;
            for (const auto& l : t.examples[k])
                want.push_back(l.bytes);
            expect_record("e" + t.name, k + 1, want);
        }
        keep_case = 0;
    }
}

// A topic's four files as the build wrote them, read back with the program's own
// record reader, as the runner and the viewer read them.
course::TopicFiles topic_from_disk(int number) {
    auto records = [](const std::string& name) {
        // The study files keep their capitals; problem files are folded.
        keep_case = name[0] == 't' || name[0] == 'e' ? 1 : 0;
        course::Records out;
        const int count = count_records(("\\" + name).c_str());
        for (int r = 1; r <= count; ++r) {
            char* list[PROBLEM_SLOTS];
            reset_text_pool();
            out.emplace_back();
            if (read_record(list, PROBLEM_SLOTS, ("\\" + name).c_str(), r) != 1)
                continue;
            for (int k = 0; k < PROBLEM_SLOTS && list[k] != nullptr; ++k)
                out.back().push_back(list[k]);
        }
        keep_case = 0;
        return out;
    };
    return course::topic_of(number, records);
}

// The course check of every answer, hint and worked-example step, on the disk
// that ships rather than on the generator's course in memory.
TEST(CourseDisk, EveryLineOfTheShippedDiskChecksOut) {
    const std::filesystem::path disk = std::filesystem::path(QC_BUILD_DIR) / "disk";
    if (!std::filesystem::exists(disk / "SIGNED.ADD")) {
        GTEST_SKIP() << "the data disk is not built";
    }
    ASSERT_EQ(pc::testing::start({"--disk", disk.string(), "--keys", ""}), -1);
    for (int n = 1; n <= course::TOPIC_COUNT; ++n) {
        const course::TopicFiles t = topic_from_disk(n);
        EXPECT_EQ(t.solve.size(), static_cast<std::size_t>(course::SOLVE_COUNT)) << t.name;
        EXPECT_EQ(t.build.size(), static_cast<std::size_t>(course::BUILD_COUNT)) << t.name;
        for (const std::string& fault : course::verify_topic(t)) {
            ADD_FAILURE() << fault;
        }
        // The check works out what the judge reads; the judge must read every
        // answer line, fixed marks and all, or another order of it would not count.
        for (const auto* set : {&t.solve, &t.build}) {
            for (const course::Problem& p : *set) {
                for (const course::MathLine& a : p.answers) {
                    static MathTree tree;
                    EXPECT_TRUE(read_math_line(a.bytes.c_str(), &tree))
                        << t.name << ": " << course::readable(a.bytes);
                }
            }
        }
    }
}

// The two solutions of an equation solved by factoring are taken in either
// order, on the disk that ships; the x and the y of a system never are.
TEST(CourseDisk, OnlyOneEquationsTwoSolutionsTakeEitherOrder) {
    const std::filesystem::path disk = std::filesystem::path(QC_BUILD_DIR) / "disk";
    if (!std::filesystem::exists(disk / "SIGNED.ADD")) {
        GTEST_SKIP() << "the data disk is not built";
    }
    ASSERT_EQ(pc::testing::start({"--disk", disk.string(), "--keys", ""}), -1);
    int swapped = 0;
    for (int n = 1; n <= course::TOPIC_COUNT; ++n) {
        for (const std::string prefix : {"", "L"}) {
            const std::string path = "\\" + prefix + file_names[n];
            for (int r = 1; r <= count_records(path.c_str()); ++r) {
                char* list[PROBLEM_SLOTS];
                reset_text_pool();
                ASSERT_EQ(read_record(list, PROBLEM_SLOTS, path.c_str(), r), 1);
                const std::string typing[2] = {test_support::typed_blanks(list[3]),
                                               test_support::typed_blanks(list[2])};
                if (typing[0].empty() || typing[1].empty() || typing[0] == typing[1])
                    continue;  // one line, or a system whose x and y are the same number
                prepare_answers(list);
                bool fits = true;
                for (int e = 0; e < 2; ++e) {
                    int slot = next_slot(typed_answers[e], 0);
                    for (const char c : typing[e]) {
                        fits = fits && typed_answers[e][slot] != 0;
                        if (!fits)
                            break;
                        typed_answers[e][slot] = c;
                        slot = next_slot(typed_answers[e], slot + 1);
                    }
                    fits = fits && typed_answers[e][slot] == 0;
                }
                if (!fits)
                    continue;  // the widths of the blanks are the course's own check
                const char* const typed[2] = {typed_answers[0], typed_answers[1]};
                const char* const answer[2] = {list[2], list[3]};
                const bool by_factoring = std::string(file_names[n]) == "FIRST.FAC";
                EXPECT_EQ(answer_is_right(typed, answer), by_factoring)
                    << prefix << file_names[n] << " #" << r << " typed " << typing[0] << " / "
                    << typing[1];
                swapped += by_factoring;
            }
        }
    }
    EXPECT_GT(swapped, 0);
}

}  // namespace
