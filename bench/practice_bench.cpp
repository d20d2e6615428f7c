// SPDX-License-Identifier: GPL-3.0-or-later
// A Build Your Skill session of 1,000 problems answered right, headless and
// with sound off: four runs through a file of 250 problems, typed from a key
// script made from the file's own answers. Reports host time per session and
// the peak resident memory, which must not grow with the number of problems.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/record_file.h"
#include "lesson/curriculum.h"
#include "lesson/lesson_state.h"
#include "platform/machine/pc_testing.h"
#include "practice/problem_runner.h"
#include "support/answer_keys.h"
#include "support/record_writer.h"

namespace {

constexpr int PROBLEMS_IN_FILE = 250;
constexpr int RUNS = 4;

std::string fixed(const std::string& s) {
    std::string marked = s;
    for (char& c : marked)
        c = static_cast<char>(c | 0x80);
    return marked;
}

// Problem n: n x + 3 x, answered in two blanks of the first line and one of
// the second.
std::vector<test_support::Record> problems() {
    std::vector<test_support::Record> records;
    for (int n = 1; n <= PROBLEMS_IN_FILE; ++n) {
        const std::string sum = std::to_string(n + 3);
        records.push_back({std::to_string(n) + "x+3x", "", fixed("s=") + sum + fixed("x"),
                           fixed("x=") + std::to_string(n % 10), "hint", "pair"});
    }
    return records;
}

// The keys of one run, read back from the disk file as the program reads it.
std::string run_keys() {
    const char* path = "\\LSIGNED.ADD";
    std::string keys;
    char* list[PROBLEM_SLOTS];
    for (int n = 1; n <= PROBLEMS_IN_FILE; ++n) {
        reset_text_pool();
        if (read_record(list, PROBLEM_SLOTS, path, n) != 1)
            return {};
        keys += test_support::typed_blanks(list[2]) + "<Down>" +
                test_support::typed_blanks(list[3]) + "<Enter>";
    }
    return keys + "<Esc>";
}

long peak_rss_kb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void BM_BuildYourSkill1000(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "qc-practice-bench";
    std::filesystem::create_directories(dir);
    test_support::write_record_file((dir / "LSIGNED.ADD").string(), problems());
    const std::vector<std::string> base = {"--disk", dir.string(), "--printer", dir.string()};
    pc::testing::start(base);  // a machine to read the disk with
    std::string keys;
    for (int run = 0; run < RUNS; ++run)
        keys += run_keys();

    int solved = 0;
    long rss_after_first = 0;
    for (auto _ : state) {
        std::vector<std::string> options = base;
        options.insert(options.end(), {"--keys", keys});
        pc::testing::start(options);
        lesson = LessonState{};
        lesson.data_path[0] = '\\';
        lesson.practice_mode = BUILD_YOUR_SKILL;
        lesson.topic_index = 1;
        solved = 0;
        for (int run = 0; run < RUNS; ++run) {
            next_problem[BUILD_YOUR_SKILL][1] = 1;
            lesson.first_problem = 1;
            lesson.correct_count = 0;
            int more = 1;
            while (more) {
                const int loaded = load_next_problem(current_problem);
                reset_text_pool();
                more = run_problem(current_problem, 1, 0, loaded);
            }
            solved += lesson.correct_count;
            if (run == 0 && rss_after_first == 0)
                rss_after_first = peak_rss_kb();
        }
    }
    state.counters["problems_right"] = solved;
    // Problems a second of the machine's own time: what a headless run costs.
    state.counters["problems_per_s"] =
        benchmark::Counter(static_cast<double>(solved) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
    state.counters["virtual_s"] = static_cast<double>(pc::testing::virtual_us()) / 1e6;
    state.counters["peak_rss_kb_after_250"] = static_cast<double>(rss_after_first);
    state.counters["peak_rss_kb_after_1000"] = static_cast<double>(peak_rss_kb());
    std::filesystem::remove_all(dir);
    if (solved != RUNS * PROBLEMS_IN_FILE)
        state.SkipWithError("not every problem was answered right");
}
BENCHMARK(BM_BuildYourSkill1000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
