// SPDX-License-Identifier: GPL-3.0-or-later
// The program run twice in one process leaves the same trace, screens and
// reports both times: every static the lesson keeps goes back to its load value
// between runs (lesson_at_load), so no test's outcome hangs on the tests that ran
// before it in the same process, and no fuzz input on the inputs before it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/menu_fixture.h"
#include "support/lesson_run.h"
#include "support/process.h"
#include "support/record_writer.h"
#include "support/temp_dir.h"

namespace {

using test_support::Record;

const std::string RIGHT = "32x+1<Enter>";
const std::string WRONG = "3x<Enter>";

// A screenshot after each step, so that where two runs part shows in their text.
std::string with_shots(const std::vector<std::string>& steps) {
    std::string keys;
    for (std::size_t i = 0; i < steps.size(); ++i)
        keys += steps[i] + "<shot:step" + std::to_string(i) + ">";
    return keys;
}

std::string times(int n, const std::string& keys) {
    std::string all;
    for (int i = 0; i < n; ++i)
        all += keys;
    return all;
}

class RunAgain : public menu_test::MenuLoop {
  protected:
    void SetUp() override {
        MenuLoop::SetUp();
        write_problems("FAC.GCF", 25);
        // Two hints for each problem, then the worked answer.
        test_support::write_record_file(
            disk / "LFAC.GCF",
            std::vector<Record>(12, {"6x+3", "", "3(2x+1)", "", "Each term has 3.", "3(  +  )",
                                     "What is left?", "3(2x+1)"}));
        // The second topic's answers have capitals, which the reader folds as it
        // reads problems; its worked examples are missing.
        test_support::write_record_file(disk / "FAC.POL",
                                        std::vector<Record>(3, {"6X+3", "", "3(2X+1)", ""}));
        test_support::write_record_file(disk / "tFAC.POL", {{"Find the factor of each term."}});
        test_support::write_record_file(teacher / "FILEFILE", {{"a.prb", "b.prb"}});
        for (const char* name : {"A.PRB", "B.PRB"})
            test_support::write_record_file(teacher / name,
                                            std::vector<Record>(3, {"6x+3", "", "3(2x+1)", ""}));
    }

    qc_test::TempDir teacher;
};

TEST_F(RunAgain, TheSameScriptTwiceLeavesTheSameTraceScreensAndReports) {
    struct Case {
        const char* what;
        std::vector<std::string> steps;
        int status;   // 0 after the farewell, 3 when the keys run out on a screen
        int reports;  // printed
    };
    // Sound on throughout, so that the jingles and the rewards' tunes are in the trace.
    const Case cases[] = {
        {"the built-in course: the steps, both rewards and the finale, hints, the worked "
         "answer, a retake, a printed report",
         {"Ann<Enter>12/01/88<Enter><Enter><Enter>", menu_test::GCF, "1<Enter><Right><Right>",
          "3<Enter><Enter>" + times(10, RIGHT), times(10, RIGHT), "<Esc>",
          "2<Enter><Enter>" + WRONG, "<C-p><C-p>", "<Enter><Enter>", RIGHT + "<Esc>", "y" + RIGHT,
          "P<Enter>", "<Esc>", "5<Enter>2<Enter>", "4<Enter>1<Enter>1<Enter>", "<Esc>", "<Esc>",
          "6<Enter>"},
         0,
         1},
        {"the teacher's files on drive B: the chooser, a wrong answer, a printed report, a new "
         "file",
         {"Ann<Enter>12/01/88<Enter><Enter>y<Enter>b<Enter><Enter>", "1<Enter>",
          "1<Enter><Enter>" + RIGHT, WRONG + "<Enter><Enter><Enter>", RIGHT, "nP<Enter>", "n<Esc>",
          "2<Enter>", "2<Enter>", "1<Enter><Enter>" + RIGHT + "<Esc>", "<Esc>", "3<Enter>"},
         0,
         1},
        // The menus remember the activity that comes next; the next run starts afresh.
        {"the keys run out at the activities, the highlight moved on past the steps",
         {"Ann<Enter><Enter><Enter><Enter>", menu_test::GCF, "1<Enter><Right><Right>"},
         3,
         0},
        // The study files are read with their capitals kept, and the keys run out
        // at the error screen of the missing examples while they are.
        {"the keys run out at a missing worked example",
         {"Ann<Enter><Enter><Enter><Enter>", "3<Enter>2<Enter>", "3<Enter><Enter>", RIGHT + "<Esc>",
          "<Esc>", "1<Enter>"},
         3,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        qc_test::TempDir runs[2];
        qc_test::LessonOutcome outcome[2];
        for (int i = 0; i < 2; ++i)
            outcome[i] = qc_test::LessonRun()
                             .from_load()
                             .disk(disk.path())
                             .printer(runs[i] / "reports")
                             .record(runs[i].path())
                             .keys(with_shots(c.steps))
                             .options({"--drive", "B=" + teacher.path()})
                             .run_program();
        for (const qc_test::LessonOutcome& run : outcome) {
            EXPECT_EQ(run.booted, -1);
            EXPECT_EQ(run.status, c.status);
        }
        EXPECT_EQ(outcome[0].reports().size(), static_cast<std::size_t>(c.reports));
        EXPECT_EQ(outcome[0].reports(), outcome[1].reports());
        EXPECT_EQ(outcome[0].screen_text(), outcome[1].screen_text());
        EXPECT_TRUE(outcome[0].screen == outcome[1].screen) << "the final screen";
        // Every screen saved on the way, pixel for pixel.
        for (const std::string& shot : outcome[0].screens().names)
            EXPECT_TRUE(qc_test::contents(runs[0] / ("shots/" + shot + ".png")) ==
                        qc_test::contents(runs[1] / ("shots/" + shot + ".png")))
                << shot;
        // The note after printing names each run's own reports folder.
        const auto traced = [&](int i) {
            std::string trace = outcome[i].trace();
            const std::string own = std::filesystem::path(runs[i].path()).filename().string();
            for (auto at = trace.find(own); at != std::string::npos; at = trace.find(own, at))
                trace.replace(at, own.size(), "RUN");
            return trace;
        };
        EXPECT_FALSE(outcome[0].trace().empty());
        EXPECT_EQ(traced(0), traced(1));
    }
}

}  // namespace
