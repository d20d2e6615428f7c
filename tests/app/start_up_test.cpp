// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start_up.h"

#include <gtest/gtest.h>

#include <string>

#include "app/app_fixture.h"
#include "app/farewell.h"
#include "lesson/lesson_state.h"
#include "platform/machine/machine.h"
#include "support/headless.h"
#include "support/screen.h"

namespace {

class StartUp : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        write_problems("FAC.GCF", 3);
    }
};

// Each script ends while the program waits for a key, at the subjects menu when
// the dialog is over.
TEST_F(StartUp, AnswersBecomeTheLessonsFields) {
    struct Case {
        const char* keys;
        const char* name;
        const char* date;
        int sound_on;
        const char* data_path;
    } cases[] = {
        {"<Enter><Enter><Enter><Enter>", "", "        ", 1, "\\"},
        {"ABCDEFGHIJK<Enter><Enter>n<Enter>N<Enter>", "ABCDEFGHIK", "        ", 0, "\\"},
        {"AB<Bksp><Bksp>X<Enter>122226<Enter>y<Enter><Enter>", "XB", "122226  ", 1, "\\"},
        // Keys without a character type nothing; b lands past the NUL and is no part of the name.
        {"<F1>a<Right>b<Enter><Enter>x<Enter>n<Enter><Esc><Enter>", "a", "        ", 0, "\\"},
        {"<Home><End><PgUp><PgDn><Ins><Del><F1><F2><F3><F4><F5><F6><F7><F8><F9><F10>Z<Enter>"
         "<Home><F1>1<Enter><Enter><Enter>",
         "Z", "1       ", 1, "\\"},
        {"Ann<Enter><Enter><Enter>y<Enter>d<Enter>b<Enter>q<Enter>", "Ann", "        ", 1, "B:\\"},
        {"<Enter><Enter><Enter>y<Enter>~<Enter>C<Enter><Enter>", "", "        ", 1, "C:\\"},
        {"<Enter><Enter><Enter>y<Enter>~<Enter>D:\\QUAD  <Enter><Enter>", "", "        ", 1,
         "D:\\QUAD\\"},
        // Esc goes one question back: from the drive to the own-disk question, from
        // the location to the drive, from the wait for the disk to the last question.
        {"<Enter><Enter><Enter>y<Enter><Esc>n<Enter>", "", "        ", 1, "\\"},
        {"<Enter><Enter><Enter>y<Enter>~<Enter>/x<Esc><Esc>n<Enter>", "", "        ", 1, "\\"},
        {"<Enter><Enter><Enter>y<Enter>~<Enter><Esc>b<Enter><Enter>", "", "        ", 1, "B:\\"},
        {"<Enter><Enter><Enter>y<Enter>b<Enter><Esc>c<Enter><Enter>", "", "        ", 1, "C:\\"},
    };
    for (const Case& c : cases) {
        SetUp();
        int status =
            run_program(c.keys, {"--drive", "B=" + disk.path(), "--drive", "C=" + disk.path()});
        SCOPED_TRACE(c.keys);
        std::string name = lesson.student_name;
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(std::string(lesson.lesson_date), c.date);
        EXPECT_EQ(lesson.sound_on, c.sound_on);
        EXPECT_EQ(std::string(lesson.data_path), c.data_path);
        EXPECT_EQ(std::string(filefile_path), std::string(c.data_path) + "FILEFILE");
        EXPECT_EQ(std::string(disk_test_path), std::string(c.data_path) + "FAC.GCF");
        if (std::string(c.data_path) == "D:\\QUAD\\")
            continue;  // no such folder: the disk error screen waits
        EXPECT_EQ(status, 3);
        EXPECT_EQ(qc_test::text_at(48, 2, 9), "SUBJECTS:");
    }
}

TEST_F(StartUp, WrongAnswersAreShownAndAskedAgain) {
    struct Case {
        const char* keys;
        int row, col;
        const char* shown;
    } cases[] = {
        {"<Enter><Enter>x<Enter>", 85, 32, "X"},
        {"<Enter><Enter><Enter>y<Enter>d<Enter>", 125, 30, "A:"},
        // Esc at the drive question: the own-disk question again, with its default.
        {"<Enter><Enter><Enter>y<Enter>d<Esc>", 105, 37, "N"},
        {"<Enter><Enter><Enter>y<Enter>~<Enter>", 135, 2, "~:"},
    };
    for (const Case& c : cases) {
        SetUp();
        EXPECT_EQ(run_program(c.keys), 3) << c.keys;
        EXPECT_EQ(qc_test::text_at(c.row, c.col, static_cast<int>(std::string(c.shown).size())),
                  c.shown)
            << c.keys;
    }
}

TEST_F(StartUp, AnOwnDiskAsksForTheDriveAndWaitsForIt) {
    EXPECT_EQ(run_program("<Enter><Enter><Enter>y<Enter>a<Enter>x"), 3);
    EXPECT_EQ(qc_test::text_at(125, 2, 27), "Data drive? (A,B,C) <Enter>");
    EXPECT_EQ(qc_test::text_at(145, 2, 35), "Insert data disk and press <Enter>.");

    SetUp();
    EXPECT_EQ(run_program(DEFAULT_DIALOG), 3);
    EXPECT_EQ(qc_test::text_at(48, 2, 9), "SUBJECTS:");  // no drive question, no wait
}

TEST_F(StartUp, AKeyTypedBeforeTheTitleIsDiscarded) {
    int status =
        qc_test::run_headless({"--disk", disk.path(), "--keys", "<Enter><Enter><Enter>"}, [] {
            pc::type_key({'Q', 0x10});
            start_program();
        });
    EXPECT_EQ(status, 3);
    EXPECT_EQ(std::string(lesson.student_name), "");
    // The date question waits for its fourth key: the Q answered nothing.
    EXPECT_EQ(qc_test::text_at(105, 2, 5), "Your ");
    EXPECT_EQ(qc_test::text_at(105, 37, 1), "N");
}

TEST_F(StartUp, LocationOfTheStudentsOwnIsKeptWhole) {
    std::string typed = disk.path() + "   ";
    EXPECT_EQ(run_program("<Enter><Enter><Enter>y<Enter>~<Enter>" + typed + "<Enter><Enter>"), 3);
    EXPECT_EQ(std::string(lesson.data_path), disk.path() + "\\");
    EXPECT_EQ(qc_test::text_at(48, 2, 9), "SUBJECTS:");
}

TEST_F(StartUp, FarewellEndsTheProgram) {
    int status = qc_test::run_headless({}, [] { say_farewell(5); });
    EXPECT_EQ(status, 0);
}

}  // namespace
