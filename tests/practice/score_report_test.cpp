// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/score_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/problem_path.h"
#include "lesson/curriculum.h"
#include "lesson/lesson_state.h"
#include "practice/practice_fixture.h"

namespace practice_test {
namespace {

// Checks the score screen, its keys and the printed report against counters set by hand, without
// running a problem. start_run writes the file, starts the machine and then fills in the counts
// and missed flags; score shows the screen and keeps its answer in result_. A false from score
// means the script ran out with the screen still waiting, which is how most layouts are read. The
// closing screen after the finale is called directly, since it takes fewer keys.
std::vector<int> numbers(int first, int last) {
    std::vector<int> all;
    for (int n = first; n <= last; ++n)
        all.push_back(n);
    return all;
}

class ScoreReport : public PracticeTest {
  protected:
    // A run of topic 1 ("1. Add") with a three-problem file.
    void start_run(const char* keys, int mode, int correct, std::vector<int> missed,
                   int first = 1) {
        // Three problems are enough even for cases with dozens missed: the figures come from the
        // counters and flags, while the length of the file decides whether Enter can go on.
        write_disk_file(mode == BUILD_YOUR_SKILL ? "LSIGNED.ADD" : "SIGNED.ADD",
                        {problem("1"), problem("2"), problem("3")});
        start(keys, mode);
        build_problem_path();
        // These come after start, which sets the first problem to 1.
        lesson.correct_count = static_cast<std::int16_t>(correct);
        lesson.first_problem = static_cast<std::int16_t>(first);
        for (int n : missed)
            lesson.missed[n - 1] = 1;
    }
    // Stays -1 when the screen never returned, so it cannot be taken for the 0 or 1 of show_score.
    int result_ = -1;
    bool score() {
        return runs_to_end([&] { result_ = show_score(1, 0); });
    }
};

TEST_F(ScoreReport, Figures) {
    // Attempted is correct plus missed, counted from the first problem: 10 and 2 give #1 - #12 and
    // 83%; 3 and 1 from problem 5 give #5 - #8 and 75%. The great score needs 10 correct in Build
    // Your Skill but 20 in Solve It. The list starts beside its title, at column 21 of row 122,
    // and wraps to column 2 of the rows below; the praise pushes title and list down a row, so
    // there is one row less to wrap into.
    const struct {
        const char* what;
        int mode, correct, first;
        std::vector<int> missed;
        std::vector<Text> shown;
    } cases[] = {
        {"nothing answered",
         1,
         0,
         1,
         {},
         {{30, 8, "Ann"},
          {50, 4, "Add"},
          {79, 36, "0"},
          {94, 36, "0"},
          {109, 36, "0%"},
          {122, 2, "Incorrect problems:"}}},
        {"Build Your Skill, 10 correct and 2 missed",
         1,
         10,
         1,
         {4, 9},
         {{79, 29, "#1"},
          {79, 33, "- #12"},
          {94, 35, "10"},
          {109, 35, "83%"},
          {122, 10, "GREAT SCORE, Ann!"},
          {132, 2, "Incorrect problems:#4,9"},
          {160, 7, "Retake missed items? Y/N"}}},
        {"from problem 5, 3 correct and 1 missed",
         1,
         3,
         5,
         {6},
         {{79, 29, "#5"}, {79, 33, "- #8"}, {109, 35, "75"}, {122, 2, "Incorrect problems:"}}},
        {"Solve It, 10 correct is no great score", 0, 10, 1, {}, {{122, 2, "Incorrect problems:"}}},
        {"Solve It, 20 correct", 0, 20, 1, {}, {{122, 10, "GREAT SCORE, Ann!"}}},
        {"missed 2 and 11", 1, 3, 1, {2, 11}, {{122, 21, "#2,11"}}},
        {"all twenty missed wrap",
         1,
         0,
         1,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
         {{122, 22, "1,2,3,4,5,6,7,"},
          {132, 2, "8,9,10,11,12,13,14,15,16,17,18,19,"},
          {142, 2, "20"}}},
        // Problems past the twentieth are counted and listed like the others.
        {"problem 21 missed",
         0,
         1,
         21,
         {21},
         {{79, 29, "#21"}, {79, 33, "- #22"}, {109, 35, "50%"}, {122, 21, "#21"}}},
        {"all thirty missed fill the panel",
         0,
         0,
         1,
         numbers(1, 30),
         {{132, 2, "8,9,10,11,12,13,14,15,16,17,18,19,"},
          {142, 2, "20,21,22,23,24,25,26,27,28,29,30 "}}},
        {"a list longer than the panel ends in ...",
         0,
         0,
         1,
         numbers(1, 60),
         {{142, 2, "20,21,22,23,24,25,26,27,28,29,30,... "}}},
        {"a great score moves the list down a row",
         1,
         10,
         1,
         numbers(1, 8),
         {{132, 2, "Incorrect problems:#1,2,3,4,5,6,7,"}, {142, 2, "8 "}}},
    };
    for (const auto& c : cases) {
        // No keys: the screen is read where it waits for the first one.
        start_run("", c.mode, c.correct, c.missed, c.first);
        EXPECT_FALSE(score()) << c.what;
        for (const Text& t : c.shown) {
            EXPECT_TRUE(text_at(t.row, t.column, t.text)) << c.what << ": " << t.text;
        }
        const bool asked = text_at(160, 7, "Retake missed items? Y/N");
        // The retake question must appear when something was missed and stay away when nothing
        // was.
        EXPECT_EQ(asked, !c.missed.empty()) << c.what;
    }
}

TEST_F(ScoreReport, Answers) {
    // After the keys come the missed problems, the problem number and next problem on entry, then
    // the expected result, retake flag and problem number. Only Y sets the retake flag and takes
    // the problem number back to 1; both Y and a working Enter return 1, so the flag is what tells
    // them apart.
    const struct {
        const char* what;
        const char* keys;
        std::vector<int> missed;
        int problem_number, next;
        int result, retake, problem_after;
    } cases[] = {
        {"Esc ends the run", "<Esc>", {}, 2, 2, 0, 0, 2},
        {"Y retakes from problem 1", "Y", {2}, 3, 4, 1, 1, 1},
        {"y works like Y, other keys wait", "qy", {2}, 3, 4, 1, 1, 1},
        {"N goes on to the other keys", "n<Esc>", {2}, 3, 4, 0, 0, 3},
        {"Esc is No, Enter no answer", "<Enter><Esc><Enter>", {2}, 3, 4, 1, 0, 3},
        {"Enter solves more", "<Enter>", {}, 2, 2, 1, 0, 2},
    };
    for (const auto& c : cases) {
        start_run(c.keys, 1, 1, c.missed);
        lesson.problem_number = static_cast<std::int16_t>(c.problem_number);
        next_problem[1][1] = static_cast<std::int16_t>(c.next);
        lesson.retake_missed = 1;  // entering the screen ends a retake
        ASSERT_TRUE(score()) << c.what;
        EXPECT_EQ(result_, c.result) << c.what;
        EXPECT_EQ(lesson.retake_missed, c.retake) << c.what;
        EXPECT_EQ(lesson.problem_number, c.problem_after) << c.what;
    }
}

TEST_F(ScoreReport, EnterAtTheEndOfTheFileIsIgnored) {
    start_run("<Enter>", 1, 3, {});
    // Problem number and next problem are both one past the three in the file, so the Enter is
    // swallowed, the script runs out and the offer to solve more is not shown.
    lesson.problem_number = 4;
    next_problem[1][1] = 4;
    EXPECT_FALSE(score());
    EXPECT_FALSE(text_at(160, 5, "<Enter> to solve more problems."));
    EXPECT_TRUE(text_at(170, 13, "<ESC> for menu."));
}

TEST_F(ScoreReport, MoreProblemsAreOffered) {
    start_run("", 1, 1, {});
    // Problem 3 is still in the file, which is what brings up the offer.
    next_problem[1][1] = 3;
    EXPECT_FALSE(score());
    EXPECT_TRUE(text_at(160, 5, "<Enter> to solve more problems."));
    EXPECT_TRUE(text_at(180, 15, "P to print."));
}

TEST_F(ScoreReport, PrintedReport) {
    // After printing the screen comes back, with the retake question again.
    start_run("nP<Enter>", 1, 3, {2, 11});
    EXPECT_FALSE(score());
    EXPECT_TRUE(text_at(160, 7, "Retake missed items? Y/N"));
    // 3 correct and 2 missed make five attempted and 60%, so the range ends at #5 even though
    // problem 11 is in the list. Unlike the screen, the printed list has no # before its first
    // number.
    EXPECT_EQ(printed_report(),
              "\r\n\r\n\r\n QUADCRUSHER!\r\n\r\n\r\n"
              "NAME: Ann\r\n"
              "DATE: 12/01/88\r\n"
              "FILE: Add\r\n\r\n\r\n"
              "Problems attempted   #1 - #5\r\n"
              "Problems correct     3\r\n"
              "Percentage correct   60%\r\n\r\n\r\n\r\n\r\n\r\n"
              "Incorrect problems:\r\n"
              "2,11\r\n");
}

TEST_F(ScoreReport, ThePrinterPromptCoversNoMissedProblemAndEscCancelsIt) {
    // A great score with eight missed: the list wraps to row 142, over which the
    // prompt once stood. The script ends at the prompt.
    start_run("nP", 1, 10, numbers(1, 8));
    EXPECT_FALSE(score());
    EXPECT_TRUE(text_at(142, 2, "8 "));
    EXPECT_TRUE(text_at(160, 9, "Be sure printer is on,"));
    EXPECT_TRUE(text_at(170, 11, "then press <Ret>."));
    EXPECT_TRUE(text_at(180, 12, "<ESC> to cancel."));

    // Nothing was missed, so P works at once. The first Esc only closes the prompt and the second
    // leaves the score screen; the empty string means that no report file was made.
    start_run("P<Esc><Esc>", 1, 3, {});
    ASSERT_TRUE(score());
    EXPECT_EQ(result_, 0);
    EXPECT_EQ(printed_report(), "");
}

TEST_F(ScoreReport, AfterTheFinaleOnlyTheMenuAndThePrinterAreOffered) {
    // Problems are left and one was missed, but the finale has ended the run.
    start_run("yY<Enter>", 0, 20, {2});
    next_problem[0][1] = 2;
    EXPECT_FALSE(runs_to_end([] { show_closing_score(1, 0); }));
    EXPECT_TRUE(text_at(122, 10, "GREAT SCORE,"));
    EXPECT_TRUE(text_at(132, 21, "#2"));
    // Only the beginnings of the two offers are compared, so no wording that starts this way may
    // stand there.
    EXPECT_FALSE(text_at(160, 7, "Retake"));
    EXPECT_FALSE(text_at(160, 5, "<Enter>"));
    EXPECT_TRUE(text_at(170, 13, "<ESC> for menu."));
    EXPECT_TRUE(text_at(180, 15, "P to print."));
    EXPECT_EQ(lesson.retake_missed, 0);

    // No n is needed before P, although problem 2 was missed, because this screen does not ask
    // about a retake.
    start_run("P<Enter><Esc>", 0, 20, {2});
    EXPECT_TRUE(runs_to_end([] { show_closing_score(1, 0); }));
    EXPECT_NE(printed_report().find("Incorrect problems:\r\n2\r\n"), std::string::npos);
}

TEST_F(ScoreReport, PrintedReportOfNothingAnswered) {
    // With nothing attempted there is no range to print and nothing to divide by: both figures
    // must read 0.
    start_run("P<Enter><Esc>", 1, 0, {});
    ASSERT_TRUE(score());
    const std::string report = printed_report();
    EXPECT_NE(report.find("Problems attempted   0\r\n"), std::string::npos);
    EXPECT_NE(report.find("Percentage correct   0%\r\n"), std::string::npos);
    // The title has 19 characters and the two line ends 4, so the last 23 show that the list is an
    // empty line and that nothing follows it.
    EXPECT_EQ(report.substr(report.size() - 23), "Incorrect problems:\r\n\r\n");
}

}  // namespace
}  // namespace practice_test
