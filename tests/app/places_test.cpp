// SPDX-License-Identifier: GPL-3.0-or-later
// A student's place from one sitting to the next: the second sitting proposes
// where the first stopped, the date of the day, and the retake of what was
// missed; and where places are not kept, nothing is.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "app/app_fixture.h"
#include "app/start_up.h"
#include "lesson/curriculum.h"
#include "lesson/lesson_state.h"
#include "platform/records.h"
#include "support/process.h"
#include "support/scoped.h"
#include "support/screen.h"

namespace {

namespace fs = std::filesystem;

// Sound off, the disk of --disk; then Solve It of the first topic, SIGNED.ADD.
const std::string DIALOG_END = "<Enter>n<Enter><Enter>";
const std::string SOLVE_ADD = "1<Enter>1<Enter>3<Enter>";
const std::string RIGHT = "2<Enter>";
const std::string WRONG_TWICE = "<Enter><Enter><Enter><Enter>";

class Places : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        test_support::write_record_file(
            disk / "SIGNED.ADD", std::vector<test_support::Record>(12, {"1+1", "", "2", ""}));
        write_problems("FAC.GCF", 1);
    }
    int sitting(const std::string& keys, std::vector<std::string> options) {
        reset_program_state();
        options.insert(options.end(), {"--printer", disk / "reports"});
        return run_program(keys, options);
    }
    std::string places() const { return disk / "places"; }
};

TEST_F(Places, TheNextSittingProposesWhereTheLastStoppedAndRetakesWhatWasMissed) {
    const std::vector<std::string> kept = {"--progress", places()};
    // Problems 1 to 3: the second missed; the score screen, no retake, the menu.
    EXPECT_EQ(sitting("Ann<Enter>" + DIALOG_END + SOLVE_ADD + "<Enter>" + RIGHT + WRONG_TWICE +
                          RIGHT + "<Esc>n<Esc>",
                      kept),
              3);
    const std::string file = qc_test::contents(places() + "/ann.places");
    EXPECT_NE(file.find("\tSIGNED.ADD\tsolve\t4\t2\n"), std::string::npos) << file;
    EXPECT_NE(file.find("student\tAnn\n"), std::string::npos) << file;

    // The same student, typed otherwise: today's date is proposed, then problem 4.
    EXPECT_EQ(sitting("  ANN<Enter>", kept), 3);
    char today[9];
    records::today(today, sizeof today);
    EXPECT_EQ(std::string(lesson.lesson_date).substr(0, std::strlen(today)), today);
    EXPECT_EQ(std::strlen(lesson.lesson_date), 8u);
    EXPECT_EQ(sitting("  ANN<Enter>" + DIALOG_END + SOLVE_ADD, kept), 3);
    EXPECT_EQ(qc_test::text_at(170, 35, 1), "4");

    // The run begun there holds problem 2 as missed: its retake offers it.
    EXPECT_EQ(sitting("ann<Enter>" + DIALOG_END + SOLVE_ADD + "<Enter>" + RIGHT + "<Esc>", kept),
              3);
    EXPECT_TRUE(lesson.missed[1]);
    EXPECT_EQ(qc_test::text_at(122, 22, 1), "2");
    EXPECT_EQ(qc_test::text_at(160, 7, 24), "Retake missed items? Y/N");
    EXPECT_EQ(
        sitting("ann<Enter>" + DIALOG_END + SOLVE_ADD + "<Enter>" + RIGHT + "<Esc>y" + RIGHT, kept),
        3);
    EXPECT_FALSE(lesson.missed[1]);  // retaken, answered
    // Another student starts afresh.
    EXPECT_EQ(sitting("Bo<Enter>" + DIALOG_END + SOLVE_ADD, kept), 3);
    EXPECT_EQ(qc_test::text_at(170, 35, 1), "1");
}

// Problem 2 missed at the last sitting is carried into a run from problem 4:
// the run's figures and its line are its own, the retake offers both, and the
// carried one stays kept until it is retaken right.
TEST_F(Places, CarriedMissesAreRetakenButNotCountedAgain) {
    const std::vector<std::string> kept = {"--progress", places()};
    const struct {
        std::string answers;  // after problem 4 is shown
        const char* line;     // its line in scores.csv, from the first problem
        const char* listed;   // the score screen's list, at the end of the run
        const char* place;    // what the place file keeps
    } cases[] = {
        {RIGHT + "<Esc>n", "4,4,1,1,100,\"\",no", "#2", "\tsolve\t5\t2\n"},
        {WRONG_TWICE + "<Esc>n", "4,4,1,0,0,\"4\",no", "#2,4", "\tsolve\t5\t2 4\n"},
        {RIGHT + "<Esc>y" + RIGHT, "4,4,1,1,100,\"\",no", "   ", "\tsolve\t5\t\n"},
    };
    for (const auto& c : cases) {
        fs::remove_all(places());
        fs::remove_all(disk / "reports");
        ASSERT_EQ(sitting("Ann<Enter>" + DIALOG_END + SOLVE_ADD + "<Enter>" + RIGHT + WRONG_TWICE +
                              RIGHT + "<Esc>n<Esc>",
                          kept),
                  3);
        const std::string run = "Ann<Enter>" + DIALOG_END + SOLVE_ADD + "<Enter>" + c.answers;
        EXPECT_EQ(sitting(run, kept), 3);  // left on the score screen: nothing written yet
        EXPECT_EQ(qc_test::text_at(79, 29, 8), "#4  - #4") << c.line;
        EXPECT_EQ(qc_test::text_at(122, 21, std::strlen(c.listed)), c.listed) << c.line;
        EXPECT_EQ(sitting(run + "<Esc>", kept), 3);  // the run ends: its line and place kept
        const std::string scores = qc_test::contents(disk / "reports/scores.csv");
        EXPECT_NE(scores.find(std::string("\"Add\",") + c.line), std::string::npos) << scores;
        const std::string file = qc_test::contents(places() + "/ann.places");
        EXPECT_NE(file.find(c.place), std::string::npos) << c.line << "\n" << file;
    }
}

TEST_F(Places, WithoutProgressEverySittingStartsAfreshAndOnlyTheReportsFolderIsWritten) {
    const std::string run =
        "Ann<Enter>" + DIALOG_END + SOLVE_ADD + "<Enter>" + RIGHT + "<Esc><Esc>";
    for (const std::vector<std::string>& options :
         {std::vector<std::string>{},
          std::vector<std::string>{"--progress", places(), "--no-progress"}}) {
        fs::remove_all(disk / "reports");
        qc_test::Environment state;
        state.set("XDG_STATE_HOME", disk / "state");
        EXPECT_EQ(sitting(run, options), 3);
        EXPECT_EQ(std::string(lesson.lesson_date), "        ");
        EXPECT_EQ(sitting("Ann<Enter>" + DIALOG_END + SOLVE_ADD, options), 3);
        EXPECT_EQ(qc_test::text_at(170, 35, 1), "1");
        EXPECT_FALSE(fs::exists(places()));
        EXPECT_FALSE(fs::exists(disk / "state"));
        // The run's line is kept all the same, in the reports folder.
        const std::string scores = qc_test::contents(disk / "reports/scores.csv");
        EXPECT_NE(scores.find("\"Ann\",\"\",\"Add\",1,1,1,1,100,\"\",no\r\n"), std::string::npos)
            << scores;
    }
}

TEST_F(Places, EveryRunIsRecordedPrintedOrNot) {
    // Three runs: one printed, one not, one with nothing attempted.
    EXPECT_EQ(sitting("Ann<Enter>12/01/88<Enter>n<Enter><Enter>" + SOLVE_ADD + "<Enter>" + RIGHT +
                          "<Esc>p<Enter><Esc>" + "3<Enter><Enter>" + WRONG_TWICE + "<Esc>n<Esc>" +
                          "3<Enter><Enter><Esc><Esc>",
                      {}),
              3);
    const std::string scores = qc_test::contents(disk / "reports/scores.csv");
    EXPECT_EQ(scores,
              "name,date,file,first problem,last problem,attempted,correct,percentage,"
              "missed problems,printed\r\n"
              "\"Ann\",\"12/01/88\",\"Add\",1,1,1,1,100,\"\",yes\r\n"
              "\"Ann\",\"12/01/88\",\"Add\",2,2,1,0,0,\"2\",no\r\n");
}

TEST_F(Places, ARecordThatCannotBeWrittenIsSaidOnceAndTheLessonGoesOn) {
    // The place's lock cannot be taken (a folder stands in its way, whoever
    // runs the test); scores.csv is a folder.
    fs::create_directories(disk / "file/places/ann.places.lock");
    fs::create_directories(disk / "reports/scores.csv");
    const std::string run = "<Enter>" + RIGHT + "<Esc><Esc>";
    testing::internal::CaptureStderr();
    EXPECT_EQ(sitting("Ann<Enter>" + DIALOG_END + SOLVE_ADD + run + "3<Enter><shot:second>" + run +
                          "<wait:3000>",
                      {"--progress", disk / "file/places", "--screenshots", disk / "shots",
                       "--frames", "100", "--screen-text", disk / "screens.txt"}),
              3);
    const std::string said = testing::internal::GetCapturedStderr();
    const std::string screens = qc_test::contents(disk / "screens.txt");
    const auto count = [](const std::string& text, const std::string& part) {
        int n = 0;
        for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count(said, "the score could not be added to"), 1) << said;
    EXPECT_EQ(count(said, "the student's place could not be kept in"), 1) << said;
    // On screen, in the printer note's place, each shown for a while after the first run only.
    EXPECT_GT(count(screens, "added to scores.csv."), 0) << screens;
    EXPECT_GT(count(screens, "kept for next time."), 0) << screens;
    const std::size_t second_run = screens.find("# second\n");
    EXPECT_EQ(screens.find("kept for next time.", second_run), std::string::npos);
    ASSERT_NE(second_run, std::string::npos);  // the lesson went on
    EXPECT_EQ(lesson.correct_count, 0);        // to the menu after both
}

}  // namespace
