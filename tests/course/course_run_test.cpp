// One problem of every topic, from the bundled course, run by the real problem
// runner on the headless machine: typing the intended answer brings the praise.
#include <gtest/gtest.h>

#include "course-gen/course.h"
#include "data/record_file.h"
#include "lesson/curriculum.h"
#include "lesson/lesson_state.h"
#include "practice/practice_fixture.h"
#include "practice/problem_runner.h"

namespace {

class CourseRun : public practice_test::PracticeTest {};

TEST_F(CourseRun, TypingTheIntendedAnswerIsPraisedInEveryTopic) {
    const course::Course c = course::make_course(1);
    for (const course::TopicFiles& t : c.topics) {
        const course::Problem& p = t.solve.front();
        write_disk_file(
            t.name, {{p.lines[0].bytes, p.lines[1].bytes, p.answers[0].bytes, p.answers[1].bytes}});
        std::string keys = p.answers[0].typing;
        if (!p.answers[1].typing.empty()) {
            keys += "<Down>" + p.answers[1].typing;
        }
        start(keys + "<Enter>", SOLVE_IT);
        lesson.topic_index = t.number;
        next_problem[SOLVE_IT][t.number] = 1;
        int subject = 1;
        while (first_topic[subject + 1] <= t.number) {
            ++subject;
        }
        const int loaded = load_next_problem(current_problem);
        reset_text_pool();
        ASSERT_EQ(loaded, 1) << t.name;
        int result = 0;
        // A wrong answer would wait for a second try, and the key script ends.
        EXPECT_TRUE(practice_test::runs_to_end([&] {
            result = run_problem(current_problem, subject, t.number - first_topic[subject], loaded);
        })) << t.name
            << " did not take " << keys;
        EXPECT_EQ(result, 1) << t.name;
        EXPECT_EQ(lesson.correct_count, 1) << t.name << " did not take " << keys;
        EXPECT_TRUE(practice_test::text_at(183, 12, "Congratulations!")) << t.name;
    }
}

}  // namespace
