// SPDX-License-Identifier: GPL-3.0-or-later
// One long sitting at the bundled course: thousands of problems over every topic
// in both modes, answered right, wrong, after hints and by the worked answer, with
// retakes, score screens and printed reports, typed as one key script into one
// run of the program. A model of the lesson follows the same script; at the end
// the lesson's figures must be the model's, every report must be on file (the last
// one with the figures of its score screen), and the heap must not have grown
// with the number of problems.
//
// QC_SOAK_PROBLEMS sets the number of problems (scripts/soak-long.sh runs a long one).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/start_up.h"
#include "lesson/curriculum.h"
#include "lesson/lesson_state.h"
#include "soak/session_model.h"
#include "support/headless.h"

#if defined(__SANITIZE_ADDRESS__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*,
                                                                  std::size_t),
                                                         void (*)(const volatile void*));
#endif

namespace {

namespace fs = std::filesystem;

constexpr int DEFAULT_PROBLEMS = 10000;
constexpr std::size_t HEAP_GROWTH_LIMIT = 256 * 1024;

using soak::Course;
using soak::Session;

#if defined(__SANITIZE_ADDRESS__)
std::size_t heap_peak = 0;
void note_heap(const volatile void*, std::size_t) {
    const std::size_t now = __sanitizer_get_current_allocated_bytes();
    if (now > heap_peak)
        heap_peak = now;
}
void note_free(const volatile void*) {}
#endif

class Soak : public AppTest {};

TEST_F(Soak, ThousandsOfProblemsInOneSitting) {
    fs::copy(QC_BUILD_DIR "/disk", disk.path(), fs::copy_options::recursive);
    const qc_test::TempDir printer;
    ASSERT_EQ(qc_test::LessonRun().disk(disk.path()).start(), -1);
    Course course;
    read_course(course);

    const char* asked = std::getenv("QC_SOAK_PROBLEMS");
    const int target = asked != nullptr ? std::atoi(asked) : DEFAULT_PROBLEMS;
    Session model(course, 20261222);
    model.sit(target);
    ASSERT_GE(model.problems, target);

    std::size_t heap_at_start = 0;
#if defined(__SANITIZE_ADDRESS__)
    static const int hooks = __sanitizer_install_malloc_and_free_hooks(note_heap, note_free);
    ASSERT_GT(hooks, 0);
#endif
    const qc_test::LessonOutcome sitting =
        qc_test::LessonRun().disk(disk.path()).printer(printer.path()).keys(model.keys).run([&] {
#if defined(__SANITIZE_ADDRESS__)
            heap_at_start = heap_peak = __sanitizer_get_current_allocated_bytes();
#endif
            start_program();
        });
    ASSERT_EQ(qc_test::run_status(sitting), 3) << "the script ends at a score screen";

    EXPECT_EQ(lesson.correct_count, model.correct);
    EXPECT_EQ(lesson.problem_number, model.problem_number);
    for (int i = 0; i < MISSED_FLAGS; ++i)
        EXPECT_EQ(lesson.missed[i] != 0, model.missed[i]) << "problem " << i + 1;
    for (int mode = 0; mode < 2; ++mode)
        for (int t = 1; t < GLOBAL_TOPICS; ++t)
            EXPECT_EQ(next_problem[mode][t], model.next[mode][t])
                << "mode " << mode << " topic " << t;

    const std::vector<std::string> reports = sitting.reports();
    EXPECT_EQ(static_cast<int>(reports.size()), model.prints);
    // Each run that ended has its line of scores, under the header.
    std::ifstream scores(printer.path() + "/scores.csv", std::ios::binary);
    const std::string lines{std::istreambuf_iterator<char>(scores), {}};
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), model.recorded + 1);
    ASSERT_FALSE(reports.empty());
    EXPECT_TRUE(reports.back().ends_with(model.last_report))
        << reports.back() << "\n-- expected the end:\n"
        << model.last_report;
    // The sitting went through every path it means to (true of the default length).
    EXPECT_GT(model.prints, 0);
    EXPECT_GT(model.retakes, 0);
    EXPECT_GT(model.finales, 0);
    EXPECT_GT(model.worked, 0);
    EXPECT_GT(model.hints, 0);
#if defined(__SANITIZE_ADDRESS__)
    EXPECT_LT(heap_peak - heap_at_start, HEAP_GROWTH_LIMIT) << "the heap grew during the sitting";
#else
    (void)heap_at_start;
#endif
}

}  // namespace
