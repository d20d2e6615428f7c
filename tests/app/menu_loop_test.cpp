// SPDX-License-Identifier: GPL-3.0-or-later
// The menu loop walked screen by screen: the built-in subjects, the teacher's
// files, the start question and the messages no key waits on.
#include "app/menu_loop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/menu_fixture.h"
#include "app/program_run.h"
#include "lesson/curriculum.h"
#include "lesson/lesson_state.h"
#include "support/screen.h"

namespace {

using namespace menu_test;

TEST_F(MenuLoop, EveryTransitionOfTheBuiltInSubjects) {
    const Step steps[] = {
        {"start", "", SUBJECTS, 0, 64, 5, "1. Positive/ Negative Numbers"},
        {"Esc keeps the subjects, first item again", "3<Esc>", SUBJECTS, 0},
        {"a subject", "3<Enter>", TOPICS, 0, 40, 5, "Factoring"},
        {"Esc in the topics", "3<Enter><Esc>", SUBJECTS, 0},
        {"a topic", "3<Enter>2<Enter>", ACTIVITIES, 0, 45, 3, "Factor Polynomials"},
        {"Esc in the activities", GCF + "<Esc>", TOPICS, 0},
        {"New Subject", GCF + "4<Enter>", SUBJECTS, 0},
        {"New Topic", GCF + "5<Enter>", TOPICS, 0},
        {"New Topic, then a topic", GCF + "3<Enter><Esc>5<Enter>2<Enter>", ACTIVITIES, 0},
        {"Study the Steps", GCF + "1<Enter><Esc>", ACTIVITIES, 1},
        {"the start question", GCF + "3<Enter>", START, 0, 170, 35, "1"},
        {"Esc in the start question", GCF + "3<Enter><Esc>", ACTIVITIES, 2},
        {"beyond the file's end", GCF + "3<Enter>99<Enter>", ACTIVITIES, 2},
        {"a Build Your Skill run", GCF + "2<Enter><Enter><Esc><Esc>", ACTIVITIES, 2},
        {"a Solve It run", GCF + "3<Enter><Enter><Esc><Esc>", ACTIVITIES, 0},
        {"Esc in the activities forgets the highlight", GCF + "3<Enter><Esc><Esc>1<Enter>",
         ACTIVITIES, 0},
    };
    walk(steps, static_cast<int>(std::size(steps)));
}

TEST_F(MenuLoop, EveryTransitionOfTheTeachersFiles) {
    write_file_list({"A.PRB", "B.PRB", "C.PRB"});
    write_problems("A.PRB", 2);
    const Step steps[] = {
        {"FILEFILE replaces the subjects", "", CHOOSER, 0, 24, 10, "1. a.prb"},
        {"Esc in the chooser", "2<Esc>", CHOOSER, 0},
        {"a file", "3<Enter>", CUSTOM, 0, 29, 5, "c.prb"},
        {"Esc in the file's menu", "3<Enter><Esc>", CHOOSER, 0},
        {"New file", "3<Enter>2<Enter>", CHOOSER, 0},
        {"Solve It!", "1<Enter>1<Enter>", START, 0, 170, 35, "1"},
        {"a run", "1<Enter>1<Enter><Enter><Esc><Esc>", CUSTOM, 0},
    };
    walk(steps, static_cast<int>(std::size(steps)));
    EXPECT_EQ(lesson.topic_index, 0);
    EXPECT_EQ(lesson.practice_mode, SOLVE_IT);
}

TEST_F(MenuLoop, WithoutTheDiskOnlyTheErrorScreenComes) {
    std::filesystem::remove(disk / "FAC.GCF");
    EXPECT_EQ(run_program(DIALOG + "<Enter><Enter>"), 3);
    EXPECT_EQ(screen_shown(), DISK_ERROR);
    // FILEFILE alone is a disk too, whatever it holds: a count no table holds included.
    for (const std::string& bytes :
         {test_support::record_file_bytes({}), test_support::broken_record_files()[0].bytes}) {
        SetUp();
        std::filesystem::remove(disk / "FAC.GCF");
        test_support::write_file(disk / "FILEFILE", bytes);
        EXPECT_EQ(run_program(DIALOG), 3);
        EXPECT_EQ(screen_shown(), SUBJECTS);
    }
}

TEST_F(MenuLoop, TheStartQuestionProposesAndTakesTheNumber) {
    struct Case {
        int proposed_from;  // the topic's next_problem before the question
        const char* typed;
        int first_problem;  // 0: the run did not start
        const char* proposed;
    } cases[] = {
        {13, "<Enter>", 1, "1"},  // beyond the end of twelve: 1 is proposed
        {0, "<Enter>", 1, "1"},     {10, "<Enter>", 10, "10"},
        {10, "5<Enter>", 0, "10"},  // overwrites in place: 50, refused
        {10, "5 <Enter>", 5, "10"}, {3, "0<Enter>", 1, "3"},
        {3, "x<Enter>", 1, "3"},    {3, "-5<Enter>", 1, "3"},
        {3, "12<Enter>", 12, "3"},  {3, "13<Enter>", 0, "3"},
    };
    // A number too long for the field is not proposed, even from a file that claims
    // that many problems.
    test_support::RecordImage image = test_support::record_image({{"6x+3", "", "3(2x+1)", ""}});
    image.header = "1000";
    test_support::write_file(disk / "FAC.GCF", image.bytes());
    next_problem[SOLVE_IT][GCF_TOPIC] = 1000;
    EXPECT_EQ(run_program(DIALOG + GCF + "3<Enter>"), 3);
    EXPECT_EQ(qc_test::text_at(170, 35, 4), "1   ");

    // A shorter proposal after a longer one leaves no digit of it behind the field:
    // 23 typed over the proposed 1 is 23, not 230.
    SetUp();
    write_problems("FAC.GCF", 120);
    write_problems("LFAC.GCF", 120);
    next_problem[SOLVE_IT][GCF_TOPIC] = 100;
    run_program(DIALOG + GCF + "3<Enter><Esc>2<Enter>23<Enter>");
    EXPECT_EQ(lesson.first_problem, 23);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        SetUp();
        next_problem[SOLVE_IT][GCF_TOPIC] = static_cast<std::int16_t>(c.proposed_from);
        EXPECT_EQ(run_program(DIALOG + GCF + "3<Enter>"), 3);
        std::string proposed = c.proposed;
        proposed.resize(4, ' ');
        EXPECT_EQ(qc_test::text_at(170, 35, 4), proposed);

        SetUp();
        next_problem[SOLVE_IT][GCF_TOPIC] = static_cast<std::int16_t>(c.proposed_from);
        run_program(DIALOG + GCF + "3<Enter>" + c.typed);
        EXPECT_EQ(lesson.first_problem, c.first_problem);
        if (c.first_problem == 0) {
            EXPECT_EQ(next_problem[SOLVE_IT][GCF_TOPIC], c.proposed_from);
        }
        // Build Your Skill keeps its own number.
        EXPECT_EQ(next_problem[BUILD_YOUR_SKILL][GCF_TOPIC], 1);
    }
}

TEST_F(MenuLoop, MessagesThatNoKeyWaitsOn) {
    // The farewell's column tells which menu it came from; the file-end message
    // shows the count, and a file that cannot be opened (one a teacher's list
    // names) has no last problem to tell.
    struct Case {
        std::string keys;
        std::vector<std::string> listed;  // the names of a FILEFILE, if any
        int status;
        int row, col;
        const char* text;
    } cases[] = {
        {"6<Enter>", {}, 0, 95, 5, "Thanks for using QUAD-CRUSHER!"},
        {GCF + "6<Enter>", {}, 0, 95, 4, "Thanks for using QUAD-CRUSHER!"},
        {GCF + "3<Enter>99<Enter>", {}, 3, 170, 7, "The file ends with problem # 12"},
        {"1<Enter>3<Enter>", {"A.PRB"}, 0, 95, 4, "Thanks for using QUAD-CRUSHER!"},
        {"1<Enter>1<Enter><Enter>", {"GONE.PRB"}, 3, 170, 7, "This file cannot be read.     "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        SetUp();
        if (!c.listed.empty())
            write_file_list(c.listed);
        std::string text_file = disk / "screen.txt";
        EXPECT_EQ(run_program(DIALOG + c.keys, {"--frames", "200", "--screenshots", disk / "shots",
                                                "--screen-text", text_file}),
                  c.status);
        SavedScreens screens = read_screen_text(text_file);
        const ScreenText* shown = screens.first_showing(c.text);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->at(c.row, c.col, static_cast<int>(std::string(c.text).size())), c.text);
    }
}

}  // namespace
