// SPDX-License-Identifier: GPL-3.0-or-later
// What the student sees of a printed report, and what a file name may put in it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "data/problem_path.h"
#include "lesson/curriculum.h"
#include "lesson/lesson_state.h"
#include "practice/practice_fixture.h"
#include "practice/run_record.h"
#include "practice/score_report.h"

namespace practice_test {
namespace {

std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The virtual times (ms) of the keys the program took, from its --trace.
std::vector<long> key_times(const std::string& trace) {
    std::istringstream lines(contents(trace));
    std::vector<long> times;
    for (std::string line; std::getline(lines, line);) {
        if (line.find("\"ev\":\"key\"") != std::string::npos)
            times.push_back(std::atol(line.c_str() + 5) / 1000);
    }
    return times;
}

class PrintedReport : public PracticeTest {
  protected:
    // The score screen of a Solve It run of topic 1 with problem 2 of 3 missed.
    bool score(const char* keys, const std::vector<std::string>& options = {}) {
        write_disk_file("SIGNED.ADD", {problem("1"), problem("2"), problem("3")});
        start(keys, SOLVE_IT, options);
        build_problem_path();
        lesson.correct_count = 2;
        lesson.missed[1] = 1;
        return runs_to_end([] { show_score(1, 0); });
    }
};

TEST_F(PrintedReport, WhereTheReportWentIsShownForAMoment) {
    struct Case {
        const char* what;
        std::vector<std::string> printer;  // the options that set it up
        const char* shown[3];              // in the box of the prompts (the folder's end)
    } cases[] = {
        {"saved", {}, {"160 12 Report saved as", "170 12 report-0001.txt", "/reports\n"}},
        {"cannot be written",
         {"--printer", "/dev/null/reports"},
         {"165 10 The report could not", "175 14 be written.", "\n"}},
        {"not printed",
         {"--printer", "lp"},
         {"160 9 Not printed; saved as", "170 12 report-0001.txt", "/reports\n"}},
    };
    for (const Case& c : cases) {
        SetUp();
        std::filesystem::remove_all(root_ / "reports");
        std::filesystem::remove(root_ / "screens.txt");
        std::vector<std::string> options = {
            "--screenshots", root_ / "shots",       "--frames", "100",
            "--screen-text", root_ / "screens.txt", "--trace",  root_ / "trace.json"};
        options.insert(options.end(), c.printer.begin(), c.printer.end());
        // No lp to be found: the report is kept, not printed.
        const std::string path = std::getenv("PATH");
        setenv("PATH", (root_ / "nothing").c_str(), 1);
        // --screen-text reads with the font the program finds, there.
        const auto cwd = std::filesystem::current_path();
        std::filesystem::current_path(QC_BUILD_DIR);
        testing::internal::CaptureStderr();
        // x is the first key the retake question takes after the note.
        EXPECT_FALSE(score("nP<Enter>x", options));
        testing::internal::GetCapturedStderr();
        setenv("PATH", path.c_str(), 1);
        std::filesystem::current_path(cwd);

        const std::string screens = contents(root_ / "screens.txt");
        for (const char* line : c.shown)
            EXPECT_NE(screens.find(line), std::string::npos) << c.what << "\n" << screens;
        const std::vector<long> keys = key_times(root_ / "trace.json");
        ASSERT_EQ(keys.size(), 4u) << c.what;
        EXPECT_GE(keys[3] - keys[2], 1500) << c.what;  // from Enter to the next key taken
        EXPECT_LE(keys[3] - keys[2], 1700) << c.what;
        EXPECT_TRUE(text_at(160, 7, "Retake missed items? Y/N")) << c.what;  // the screen is back
    }
}

TEST_F(PrintedReport, ControlBytesOfAFileNameArePrintedAsText) {
    write_disk_file("SIGNED.ADD", {problem("1")});
    start("P<Enter><Esc>", SOLVE_IT);
    std::snprintf(custom_file_name, CUSTOM_NAME_SIZE, "%s", "a\x1b[2Jb\rc\nd\x7f");
    build_problem_path();
    lesson.topic_index = 0;
    lesson.correct_count = 1;
    ASSERT_TRUE(runs_to_end([] { show_score(1, 0); }));
    EXPECT_NE(printed_report().find("FILE: a^[[2Jb^Mc^Jd^?\r\n"), std::string::npos)
        << printed_report();
    EXPECT_EQ(end_run_record(), 0);
    const std::string scores = contents(root_ / "reports/scores.csv");
    EXPECT_NE(scores.find("\r\n\"Ann\",\"12/01/88\",\"a^[[2Jb^Mc^Jd^?\",1,1,1,1,100,\"\",yes\r\n"),
              std::string::npos)
        << scores;
}

}  // namespace
}  // namespace practice_test
