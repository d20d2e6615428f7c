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
#include <random>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/start_up.h"
#include "data/record_file.h"
#include "lesson/curriculum.h"
#include "lesson/lesson_state.h"
#include "platform/pc_testing.h"
#include "practice/problem_runner.h"
#include "support/answer_keys.h"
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

// What the student types for one problem, read from the disk as the program reads it.
struct Problem {
    std::string right;  // the blanks of both answer lines, then Enter
    int hint_pairs = 0;
};

// [mode][topic]: the problems of every file of the course.
using Course = std::vector<std::vector<Problem>>[2];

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
                course[mode][t].push_back({first +
                                               (!first.empty() && !second.empty() ? "<Down>" : "") +
                                               second + "<Enter>",
                                           (strings - 4) / 2});
            }
        }
    }
    reset_text_pool();
}

// The lesson as the key script drives it: the same bookkeeping the runner and
// the score screen do, written out plainly from what the student sees.
class Session {
  public:
    Session(const Course& course, unsigned seed) : course_(course), random_(seed) {
        for (auto& mode : next)
            for (auto& entry : mode)
                entry = 1;
        keys = "Ann<Enter>12/22/26<Enter>n<Enter>n<Enter>";  // sound off, the built-in disk
    }

    // Runs of random topics and modes until problems have been set; the script
    // stops at the score screen that follows the last one.
    void sit(int target) {
        for (bool first = true; !stopped_; first = false) {
            const int topic = 1 + static_cast<int>(random_() % (GLOBAL_TOPICS - 1));
            run(topic, static_cast<int>(random_() % 2), first, target);
        }
    }

    std::string keys;
    int problems = 0;
    int prints = 0;
    int retakes = 0, finales = 0, worked = 0, hints = 0;
    std::string last_report;  // the figures the last printed report ends with
    std::int16_t next[2][GLOBAL_TOPICS];
    int correct = 0;
    bool missed[MISSED_FLAGS] = {};
    int problem_number = 0;

  private:
    enum End { GO_ON, LEFT, FINALE };

    bool chance(int percent) { return static_cast<int>(random_() % 100) < percent; }

    const std::vector<Problem>& file() const { return course_[mode_][topic_]; }
    int count() const { return static_cast<int>(file().size()); }

    void run(int topic, int mode, bool first, int target) {
        topic_ = topic;
        mode_ = mode;
        int subject = 1;
        while (first_topic[subject + 1] <= topic)
            ++subject;
        if (!first)
            keys += "4<Enter>";  // New Subject, from the activities
        keys += std::to_string(subject) + "<Enter>" +
                std::to_string(topic - first_topic[subject] + 1) + "<Enter>" +
                (mode == BUILD_YOUR_SKILL ? "2" : "3") + "<Enter><Enter>";
        int start = next[mode][topic];
        if (start < 1 || start > count() || start > 999)
            start = 1;
        next[mode][topic] = static_cast<std::int16_t>(start);
        problem_number = first_ = start;
        correct = 0;
        retake_ = false;
        for (bool& flag : missed)
            flag = false;
        for (;;) {
            if (!load()) {
                if (!score(false, target))
                    break;
                continue;
            }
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

    bool load() {
        if (retake_) {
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

    void outcome(bool was_missed) {
        const int n = problem_number;
        if (n >= 1 && n <= MISSED_FLAGS) {
            if (!missed[n - 1])
                ++next[mode_][topic_];
            missed[n - 1] = was_missed;
        }
    }

    End book_correct() {
        ++correct;
        outcome(false);
        return mode_ == SOLVE_IT && correct == 20 ? FINALE : GO_ON;
    }

    void finish_missed() {
        if (retake_)
            ++problem_number;
    }

    End solve(bool last) {
        const Problem& p = file()[problem_number - 1];
        const bool build = mode_ == BUILD_YOUR_SKILL && p.hint_pairs > 0;
        const int roll = static_cast<int>(random_() % 100);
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

    // The score screen; false when the run ends there.
    bool score(bool after_finale, int target) {
        if (problems >= target) {
            stopped_ = true;
            return false;
        }
        int missed_count = 0;
        for (bool flag : missed)
            missed_count += flag;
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
                last_report = report_figures(missed_count);
                continue;
            }
            if (!after_finale && count() >= problem_number && chance(50)) {
                keys += "<Enter>";
                return true;
            }
            keys += "<Esc>";
            return false;
        }
    }

    // The figures of the printed report, from "Problems attempted" to its end.
    std::string report_figures(int missed_count) const {
        const int attempted = missed_count + correct;
        std::string text = "Problems attempted   ";
        text += attempted == 0 ? "0"
                               : "#" + std::to_string(first_) + " - #" +
                                     std::to_string(first_ + attempted - 1);
        text += "\r\nProblems correct     " + std::to_string(correct) + "\r\n";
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

    const Course& course_;
    std::mt19937 random_;
    int topic_ = 1;
    int mode_ = 0;
    int first_ = 1;
    bool retake_ = false;
    bool stopped_ = false;
};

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
    ASSERT_EQ(pc::testing::start({"--disk", disk.path()}), -1);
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
    const int status = qc_test::run_headless(
        {"--disk", disk.path(), "--printer", printer.path(), "--keys", model.keys}, [&] {
#if defined(__SANITIZE_ADDRESS__)
            heap_at_start = heap_peak = __sanitizer_get_current_allocated_bytes();
#endif
            start_program();
        });
    ASSERT_EQ(status, 3) << "the script ends at a score screen";

    EXPECT_EQ(lesson.correct_count, model.correct);
    EXPECT_EQ(lesson.problem_number, model.problem_number);
    for (int i = 0; i < MISSED_FLAGS; ++i)
        EXPECT_EQ(lesson.missed[i] != 0, model.missed[i]) << "problem " << i + 1;
    for (int mode = 0; mode < 2; ++mode)
        for (int t = 1; t < GLOBAL_TOPICS; ++t)
            EXPECT_EQ(next_problem[mode][t], model.next[mode][t])
                << "mode " << mode << " topic " << t;

    std::vector<fs::path> reports;
    for (const auto& entry : fs::directory_iterator(printer.path()))
        if (entry.path().filename() != "scores.csv")
            reports.push_back(entry.path());
    EXPECT_EQ(static_cast<int>(reports.size()), model.prints);
    // Each report has its line of scores, under the header.
    std::ifstream scores(printer.path() + "/scores.csv", std::ios::binary);
    const std::string lines{std::istreambuf_iterator<char>(scores), {}};
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), model.prints + 1);
    ASSERT_FALSE(reports.empty());
    std::sort(reports.begin(), reports.end());  // numbered with four digits
    std::ifstream last(reports.back(), std::ios::binary);
    const std::string report{std::istreambuf_iterator<char>(last), {}};
    EXPECT_TRUE(report.ends_with(model.last_report)) << report << "\n-- expected the end:\n"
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
