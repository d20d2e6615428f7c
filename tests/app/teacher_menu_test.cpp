// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's list in the menus: a list that offers nothing, the chooser's
// pages, and a listed file the tutor cannot read.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/menu_fixture.h"
#include "app/program_run.h"
#include "lesson/curriculum.h"
#include "lesson/lesson_state.h"
#include "support/record_writer.h"
#include "support/screen.h"

namespace {

using namespace menu_test;

TEST_F(MenuLoop, AFileListWithNothingToOfferLeadsToTheSubjectsWithANote) {
    const char* const EMPTY = "FILEFILE, names none to show.";
    const char* const UNREADABLE = "FILEFILE, cannot be read.";
    struct Case {
        std::string what;
        std::string bytes;
        const char* note;
    };
    std::vector<Case> cases = {
        {"no records", test_support::record_file_bytes({}), EMPTY},
        {"no names", test_support::record_file_bytes({{}}), EMPTY},
        {"no name it can show",
         test_support::record_file_bytes(
             {{"", "../up", "a/b", "c:d", "x\\y", "twenty-one-chars.abcd"}}),
         EMPTY},
        // 210 names of 20 letters: more than the 4000 bytes of the text pool.
        {"a list too big for the text pool",
         test_support::record_file_bytes({test_support::Record(210, "twenty-letters.abcde")}),
         UNREADABLE},
    };
    test_support::RecordImage negative = test_support::record_image({{"a.prb"}});
    negative.header = "-1  ";
    cases.push_back({"a negative count", negative.bytes(), UNREADABLE});
    // A list the reader refuses offers nothing either, and holds nobody at an error screen.
    for (const auto& broken : test_support::broken_record_files()) {
        if (broken.record <= 1)  // the names of record 1 read well otherwise
            cases.push_back({broken.what, broken.bytes, UNREADABLE});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        test_support::write_file(disk / "FILEFILE", c.bytes);
        EXPECT_EQ(run_program(DIALOG + "3<Esc>"), 3);
        EXPECT_EQ(screen_shown(), SUBJECTS);
        EXPECT_EQ(qc_test::text_at(162, 3, 28), "The teacher's list of files,");
        EXPECT_EQ(qc_test::text_at(172, 3, static_cast<int>(std::strlen(c.note))), c.note);
    }
    // Without a FILEFILE the subjects come without a note.
    SetUp();
    std::filesystem::remove(disk / "FILEFILE");
    EXPECT_EQ(run_program(DIALOG), 3);
    EXPECT_EQ(qc_test::text_at(162, 3, 28), std::string(28, ' '));
}

TEST_F(MenuLoop, TheChooserPagesByEight) {
    std::vector<std::string> names;
    for (int i = 1; i <= 9; i++)
        names.push_back("FILE" + std::to_string(i) + ".PRB");
    write_file_list(names);
    EXPECT_EQ(run_program(DIALOG), 3);
    EXPECT_EQ(qc_test::text_at(80, 10, 12), "8. file8.prb");
    EXPECT_EQ(qc_test::text_at(88, 10, 13), "9. More Files");
    SetUp();
    write_file_list(names);
    EXPECT_EQ(run_program(DIALOG + "9<Enter>"), 3);
    EXPECT_EQ(qc_test::text_at(24, 10, 12), "1. file9.prb");
    EXPECT_EQ(highlighted_item(24, 9, 9), 0);
    EXPECT_EQ(qc_test::text_at(32, 10, 2), "  ");
    SetUp();
    write_file_list(names);
    EXPECT_EQ(run_program(DIALOG + "9<Enter><Esc>"), 3);
    EXPECT_EQ(qc_test::text_at(24, 10, 12), "1. file1.prb");
    SetUp();
    write_file_list(names);
    EXPECT_EQ(run_program(DIALOG + "9<Enter>1<Enter>"), 3);
    EXPECT_STREQ(custom_file_name, "file9.prb");

    // Only the first 79 names are offered: the tenth page ends with the 79th.
    SetUp();
    std::vector<std::string> many;
    for (int i = 1; i <= 85; i++)
        many.push_back("F" + std::to_string(i));
    write_file_list(many);
    std::string pages;
    for (int page = 1; page < 10; page++)
        pages += "9<Enter>";
    EXPECT_EQ(run_program(DIALOG + pages), 3);
    EXPECT_EQ(qc_test::text_at(72, 10, 6), "7. f79");
    EXPECT_EQ(qc_test::text_at(80, 10, 2), "  ");

    SetUp();
    names.pop_back();
    write_file_list(names);
    EXPECT_EQ(run_program(DIALOG), 3);
    EXPECT_EQ(qc_test::text_at(88, 10, 2), "  ");  // eight names, no More Files
}

TEST_F(MenuLoop, AFileWithACountNoTableHoldsIsShownAsAnUnreadableOne) {
    test_support::RecordImage image = test_support::record_image({{"6x+3", "", "3(2x+1)", ""}});
    image.header = " 300";
    std::vector<std::string> said[2];
    for (int k = 0; k < 2; k++) {
        SetUp();
        write_file_list({"a.prb", "b.prb"});
        test_support::write_file(disk / "A.PRB", image.bytes());  // and no b.prb
        std::string number = std::to_string(k);
        std::string text_file = disk / ("screen" + number + ".txt");
        run_program(DIALOG + std::to_string(k + 1) + "<Enter>1<Enter><Enter>",
                    {"--frames", "200", "--screenshots", disk / ("shots" + number), "--screen-text",
                     text_file});
        EXPECT_EQ(lesson.first_problem, 0);
        SavedScreens screens = read_screen_text(text_file);
        for (const std::string& name : screens.names) {
            std::string line = screens.shots.at(name).at(170, 0, 40);
            if (said[k].empty() || said[k].back() != line)
                said[k].push_back(line);
        }
    }
    EXPECT_EQ(said[0], said[1]);
    EXPECT_GE(said[0].size(), 2u);  // the question, then what it says of the file
}

}  // namespace
