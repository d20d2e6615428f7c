// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/problem_runner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/record_file.h"
#include "device/screen.h"
#include "lesson/curriculum.h"
#include "lesson/lesson_state.h"
#include "platform/machine/pc_testing.h"
#include "practice/answer_judge.h"
#include "practice/practice_fixture.h"
#include "practice/problem_screen.h"

namespace practice_test {
namespace {

// Drives single problems and whole runs with scripted keys, then checks the booking: the count of
// correct answers, the missed flags and the number of the next problem. Each test writes its
// record file, calls start, adjusts the shared lesson state and only then loads and runs problems.
// Loading, resetting the text pool and running come in that order for every problem. Where a test
// looks at a screen that waits for a key, its script simply ends there, and runs_to_end gives
// false.
constexpr int SUBJECT = 1;  // topic 1, "1. Add" of the first subject
constexpr int TOPIC = 0;

class ProblemRunner : public PracticeTest {
  protected:
    // The run loop of the menus, for one topic; the numbers of the problems loaded.
    std::vector<int> run_loop() {
        // Holds the problem number after each successful load, so a test can check the order of a
        // run, retakes included.
        std::vector<int> loaded_numbers;
        int more = 1;
        while (more) {
            const int loaded = load_next_problem(current_problem);
            // A load that fails is not listed but still goes to run_problem: that is how the end
            // of the file leads to the score screen, whose answer decides whether the loop goes
            // on.
            if (loaded)
                loaded_numbers.push_back(lesson.problem_number);
            reset_text_pool();
            more = run_problem(current_problem, SUBJECT, TOPIC, loaded);
        }
        return loaded_numbers;
    }

    // Loads problem 1 and runs it once; the result of run_problem.
    int run_one() {
        const int loaded = load_next_problem(current_problem);
        reset_text_pool();
        return run_problem(current_problem, SUBJECT, TOPIC, loaded);
    }

    // The two modes read different files, so a test that writes the wrong one would leave its run
    // without problems.
    const char* file(int mode) const {
        return mode == BUILD_YOUR_SKILL ? "LSIGNED.ADD" : "SIGNED.ADD";
    }
};

// Hints come in pairs of strings, and the last pair offers the worked answer. With ONE_PAIR the
// first Ctrl-P therefore already costs the problem; with TWO_PAIRS the first Ctrl-P is a plain
// hint and a right answer still counts.
const std::vector<std::string> ONE_PAIR = {"5=5", "done"};
const std::vector<std::string> TWO_PAIRS = {"think", "of 5", "5=5", "done"};

TEST_F(ProblemRunner, OutcomesOfOneProblem) {
    // The numbers after the keys are what run_problem returns (0 ends the run), the correct count,
    // the missed flag of problem 1 and the next problem of the topic. A problem that is booked,
    // right or missed, moves next from 1 to 2; Esc before any outcome leaves it at 1.
    const struct {
        const char* what;
        int mode;
        Record record;
        const char* keys;
        int result, correct, flag, next;
    } cases[] = {
        {"first answer correct", 1, problem("5"), "5<Enter>", 1, 1, 0, 2},
        {"wrong, then right", 1, problem("5"), "4<Enter>5<Enter>", 1, 1, 0, 2},
        {"two wrong", 1, problem("5"), "4<Enter>3<Enter><Enter><Enter>", 1, 0, 1, 2},
        {"Enter with nothing filled", 1, problem("5"), "<Enter><Enter><Enter><Enter>", 1, 0, 1, 2},
        {"X is x", 1, problem("x"), "X<Enter>", 1, 1, 0, 2},
        {"two solutions marked, in the other order",
         1,
         {"x^2=9", "", fixed("x=") + "-3", EITHER_ORDER + fixed("x=") + "+3"},
         "+3<Down>-3<Enter>",
         1,
         1,
         0,
         2},
        {"two lines printed alike, unmarked, in the other order",
         1,
         {"x^2=9", "", fixed("x=") + "-3", fixed("x=") + "+3"},
         "+3<Down>-3<Enter><Enter><Enter><Enter>",
         1,
         0,
         1,
         2},
        {"Esc books nothing", 1, problem("5"), "<Esc><Esc>", 0, 0, 0, 1},
        {"Ctrl-P in Solve It does nothing", 0, problem("5", TWO_PAIRS), "<C-p><Esc><Esc>", 0, 0, 0,
         1},
        {"Ctrl-P without hints does nothing", 1, problem("5"), "<C-p><Esc><Esc>", 0, 0, 0, 1},
        {"declined worked answer is still missed", 1, problem("5", ONE_PAIR), "<C-p>a<Esc>n<Esc>",
         0, 0, 1, 2},
        {"worked answer ends the problem", 1, problem("5", ONE_PAIR), "<C-p><Enter><Enter>", 1, 0,
         1, 2},
        {"right after a hint counts", 1, problem("5", TWO_PAIRS), "<C-p>5<Enter>", 1, 1, 0, 2},
        {"up and down between the lines",
         1,
         {"2+3", "", "5", "y"},
         "<Down>y<Down><Up>5<Enter>",
         1,
         1,
         0,
         2},
    };
    for (const auto& c : cases) {
        // The second problem keeps problem 1 from being the last in the file.
        write_disk_file(file(c.mode), {c.record, problem("6")});
        start(c.keys, c.mode);
        // No case expects -1, so a run that never got its result cannot pass for one that did.
        int result = -1;
        ASSERT_TRUE(runs_to_end([&] { result = run_one(); })) << c.what;
        EXPECT_EQ(result, c.result) << c.what;
        EXPECT_EQ(lesson.correct_count, c.correct) << c.what;
        EXPECT_EQ(lesson.missed[0], c.flag) << c.what;
        EXPECT_EQ(next_problem[c.mode][1], c.next) << c.what;
    }
}

TEST_F(ProblemRunner, RevealedAnswerIsShownInTheHintArea) {
    write_disk_file("LSIGNED.ADD", {problem("5")});
    start("4<Enter>3<Enter><Enter>", 1);
    // One Enter fewer than the "two wrong" case above: the script ends while the revealed answer
    // waits to be dismissed.
    EXPECT_FALSE(runs_to_end([&] { run_one(); }));
    EXPECT_TRUE(text_at(183, 9, " <Enter> to continue. "));
    // "x=5" centred at row 131: x and = fixed, 5 now fixed as well.
    int drawn = 0;
    for (int row = 131; row < 147; ++row) {
        for (int column = 0; column < 40; ++column)
            drawn += get_cell(row, column) != 0;
    }
    // A loose bound on the non-empty cells in 16 rows of 40: it proves that something is drawn
    // there without tying the test to the shapes of the letters.
    EXPECT_GT(drawn, 10);
}

TEST_F(ProblemRunner, LastHintPairIsOffered) {
    write_disk_file("LSIGNED.ADD", {problem("5", ONE_PAIR)});
    start("<C-p>", 1);
    EXPECT_FALSE(runs_to_end([&] { run_one(); }));
    EXPECT_TRUE(text_at(183, 1, "Any key to continue, Enter for answer."));
}

TEST_F(ProblemRunner, PraisesRunInRotation) {
    // Five praises and then the first again, so the sixth right answer shows that the rotation
    // wraps.
    const char* praises[] = {"Congratulations!", "    Far out!",  "    Awesome!",
                             "   All Right!",    "   Way to go!", "Congratulations!"};
    std::vector<Record> records;
    std::string keys;
    for (int n = 1; n <= 6; ++n) {
        records.push_back(problem(std::to_string(n)));
        keys += std::to_string(n) + "<Enter>";
    }
    write_disk_file("LSIGNED.ADD", records);
    start(keys, 1);
    for (const char* praise : praises) {
        ASSERT_EQ(run_one(), 1);
        EXPECT_TRUE(text_at(183, 12, praise)) << praise;
    }
}

// With sound on, the rewards take many seconds; a problem answered right, its
// jingle included, under two.
TEST_F(ProblemRunner, MilestonesOnlyInSolveIt) {
    // Both modes get the same 22 problems and 20 right answers. Two problems stay unanswered, so
    // the end of the file cannot be what stops the Solve It run after the twentieth.
    for (int mode : {SOLVE_IT, BUILD_YOUR_SKILL}) {
        std::vector<Record> records;
        std::string keys;
        for (int n = 1; n <= 22; ++n) {
            // The remainder keeps each answer to one digit: problem 10 is answered with 0 and
            // problem 12 with 2.
            records.push_back(problem(std::to_string(n % 10)));
            if (n <= 20)
                keys += std::to_string(n % 10) + "<Enter>";
        }
        // After 20 in Solve It: the closing score screen, which ignores Enter
        // (the run is over) and is left with Esc.
        keys += mode == SOLVE_IT ? "<Enter><Esc>" : "<Esc><Esc>";
        write_disk_file(file(mode), records);
        start(keys, mode);
        lesson.sound_on = 1;
        std::vector<int> slow;
        int more = 1;
        while (more) {
            const long long before = pc::testing::virtual_us();
            const int loaded = load_next_problem(current_problem);
            reset_text_pool();
            more = run_problem(current_problem, SUBJECT, TOPIC, loaded);
            // The limit is 3 seconds of virtual time, between an ordinary right answer and a
            // reward. The count is read after the problem was booked, so the tenth right answer is
            // listed as 10.
            if (pc::testing::virtual_us() - before > 3'000'000)
                slow.push_back(lesson.correct_count);
        }
        if (mode == SOLVE_IT) {
            EXPECT_EQ(slow, (std::vector<int>{10, 15, 20}));
            EXPECT_TRUE(text_at(122, 10, "GREAT SCORE,"));
            EXPECT_EQ(lesson.retake_missed, 0);
        } else {
            EXPECT_TRUE(slow.empty());
        }
    }
}

TEST_F(ProblemRunner, RetakeOfThreeAndSeven) {
    const struct {
        const char* what;
        const char* keys;
        std::vector<int> loaded;
        int flag_3, flag_7;
    } cases[] = {
        {"both right", "3<Enter>7<Enter><Esc>", {3, 7}, 0, 0},
        {"3 missed again, 7 right", "<Enter><Enter><Enter><Enter>7<Enter>n<Esc>", {3, 7}, 1, 0},
        {"3 right, 7 missed again", "3<Enter><Enter><Enter><Enter><Enter>n<Esc>", {3, 7}, 0, 1},
    };
    std::vector<Record> records;
    for (int n = 1; n <= 8; ++n)
        records.push_back(problem(std::to_string(n)));
    write_disk_file("LSIGNED.ADD", records);
    for (const auto& c : cases) {
        start(c.keys, 1);
        // Flags are indexed from 0: problem 3 is missed[2] and problem 7 is missed[6].
        lesson.missed[2] = lesson.missed[6] = 1;
        lesson.retake_missed = 1;
        // 9 is one past the eight problems, so when the retake is over nothing new is left to load
        // and the run comes to the score screen. A problem missed again keeps its flag, which is
        // why those cases need n before Esc.
        next_problem[1][1] = 9;
        std::vector<int> loaded;
        ASSERT_TRUE(runs_to_end([&] { loaded = run_loop(); })) << c.what;
        EXPECT_EQ(loaded, c.loaded) << c.what;
        EXPECT_EQ(lesson.missed[2], c.flag_3) << c.what;
        EXPECT_EQ(lesson.missed[6], c.flag_7) << c.what;
        EXPECT_EQ(next_problem[1][1], 9) << c.what << ": a retake never moves the topic on";
    }
}

// Records the runner cannot run are passed over unbooked, and the run goes on
// with the next problem instead of loading the same one again.
TEST_F(ProblemRunner, UnrunnableProblemsArePassedOver) {
    const std::string long_line(200, '1');
    write_disk_file("LSIGNED.ADD", {
                                       {"2+3", "", fixed("x=5"), ""},  // no blank
                                       {"2+3", "", "5"},               // three strings
                                       problem("5", {"lone hint"}),    // hints not in pairs
                                       {"2+3", "", long_line, ""},     // too long to type into
                                       problem("5"),
                                   });
    start("5<Enter><Esc>", 1);
    std::vector<int> loaded;
    ASSERT_TRUE(runs_to_end([&] { loaded = run_loop(); }));
    // Problem 1 loads and is then passed over; 2, 3 and 4 never reach the list, and the next load
    // the loop sees is 5. The script holds keys for problem 5 and the score screen only, so a bad
    // record that waited for input would upset the run.
    EXPECT_EQ(loaded, (std::vector<int>{1, 5}));
    EXPECT_EQ(lesson.correct_count, 1);
    EXPECT_EQ(lesson.missed[0] + lesson.missed[1] + lesson.missed[2] + lesson.missed[3], 0);
}

// Problems past the twentieth have their flags like the others: missed, listed
// and retaken, and booked once however many outcomes they have.
TEST_F(ProblemRunner, ProblemsPastTwentyAreCountedAndRetaken) {
    std::vector<Record> records;
    // Only problem 21 has two pairs, because the second half of the test needs a hint there that
    // does not give the answer away.
    for (int n = 1; n <= 30; ++n)
        records.push_back(problem(std::to_string(n % 10), n == 21 ? TWO_PAIRS : ONE_PAIR));
    write_disk_file("SIGNED.ADD", records);
    write_disk_file("LSIGNED.ADD", records);
    // 21 missed twice, 22 right, Esc at 23; the retake brings 21 back, right now.
    start("0<Enter>0<Enter><Enter><Enter>2<Enter><Esc>y1<Enter><Esc>", SOLVE_IT);
    // Set after start, which puts the first problem back to 1. Both must be 21 for the score
    // screen to count from there.
    next_problem[SOLVE_IT][1] = 21;
    lesson.first_problem = 21;
    std::vector<int> loaded;
    ASSERT_TRUE(runs_to_end([&] { loaded = run_loop(); }));
    EXPECT_EQ(loaded, (std::vector<int>{21, 22, 23, 21}));
    EXPECT_EQ(lesson.missed[20], 0);
    EXPECT_EQ(lesson.correct_count, 2);
    // 21 and 22 were booked, which gives 23. Neither Esc at 23 nor the retake of 21 moves it.
    EXPECT_EQ(next_problem[SOLVE_IT][1], 23);
    // The retake cleared the flag of 21 and raised the correct count to 2, so two problems count
    // as attempted: 21 to 22.
    EXPECT_TRUE(text_at(79, 29, "#21 - #22"));

    // A hint, a wrong answer, then the right one: three outcomes, one booking.
    start("<C-p>4<Enter>1<Enter>", BUILD_YOUR_SKILL);
    next_problem[BUILD_YOUR_SKILL][1] = 21;
    ASSERT_EQ(run_one(), 1);
    // One step on from 21; booking each of the three outcomes would have given 24.
    EXPECT_EQ(next_problem[BUILD_YOUR_SKILL][1], 22);
    EXPECT_EQ(lesson.missed[20], 0);
}

TEST_F(ProblemRunner, EndOfFileBringsTheScoreScreen) {
    write_disk_file("SIGNED.ADD", {problem("5")});
    // The second Enter falls on the score screen, where it does nothing because no problem is
    // left; Esc then ends the run.
    start("5<Enter><Enter><Esc>", 0);
    std::vector<int> loaded;
    ASSERT_TRUE(runs_to_end([&] { loaded = run_loop(); }));
    EXPECT_EQ(loaded, (std::vector<int>{1}));
    EXPECT_TRUE(text_at(80, 2, "Problems attempted:"));
}

}  // namespace
}  // namespace practice_test
