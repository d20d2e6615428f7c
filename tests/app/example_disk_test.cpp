// SPDX-License-Identifier: GPL-3.0-or-later
// The example teacher disk as a teacher would use it: built from examples/ with
// quad-disk, given to the program as drive A:, and walked through headless from
// the chooser's first page to its second, a file there, one problem and Exit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/program_run.h"
#include "data/record_file.h"
#include "platform/machine/pc_testing.h"
#include "practice/problem_runner.h"
#include "support/temp_dir.h"
#include "text/math_text.h"

namespace {

constexpr int PAGE = 8;  // names on a page of the chooser

// The characters a student types into the blanks of an answer line.
std::string typing_of(const char* line) {
    std::string keys;
    for (const char* p = line; *p != 0; ++p)
        if (is_answer_blank(static_cast<unsigned char>(*p)))
            keys += *p;
    return keys;
}

// Item i of a chooser page, its trailing blanks cut off.
std::string item_at(const ScreenText& page, int i) {
    std::string item = page.at(24 + 8 * i, 10, 30);
    return item.substr(0, item.find_last_not_of(' ') + 1);
}

TEST(ExampleDisk, ChooserPagesAFileOnPageTwoAndOneProblemSolved) {
    qc_test::TempDir work;
    const std::string disk = work / "class-disk";
    const std::string build = std::string(QC_BUILD_DIR) + "/quad-disk build " + QC_SOURCE_DIR +
                              "/examples/*.qd -o " + disk + " > /dev/null";
    ASSERT_EQ(std::system(build.c_str()), 0);

    // The names and the first problem as the program reads them from drive A:.
    ASSERT_EQ(pc::testing::start({"--drive", "A=" + disk, "--keys", ""}), -1);
    char* names[80];
    reset_text_pool();
    ASSERT_EQ(read_record(names, 80, "A:\\FILEFILE", 1), 1);
    int count = 0;
    while (names[count] != nullptr)
        ++count;
    ASSERT_GT(count, PAGE) << "the example disk fills one page only";
    ASSERT_LE(count, 2 * PAGE);
    const std::string chosen = names[PAGE];  // "1. " of the second page
    std::string listed[2 * PAGE];
    for (int i = 0; i < count; ++i)
        listed[i] = names[i];
    char* problem[PROBLEM_SLOTS];
    reset_text_pool();
    ASSERT_EQ(read_record(problem, PROBLEM_SLOTS, ("A:\\" + chosen).c_str(), 1), 1);
    const std::string first = typing_of(problem[2]), second = typing_of(problem[3]);
    const std::string answer =
        first + (!first.empty() && !second.empty() ? "<Down>" : "") + second + "<Enter>";

    // Sound on, so that the praise stays up while its jingle plays; own data disk
    // Y, drive A, Enter once it is in.
    const std::string keys =
        "Ann<Enter>12/22/26<Enter>y<Enter>y<Enter>a<Enter><Enter>"
        "<shot:page1>9<Enter><shot:page2>1<Enter><shot:custom>"
        "1<Enter><Enter>" +
        answer + "<Esc><shot:score><Esc><shot:back>3<Enter>";
    ProgramRun run = run_program({"--drive", "A=" + disk, "--frames", "50"}, keys, work.path());
    EXPECT_EQ(run.status, 0);

    const ScreenText& page1 = run.screens.shots["page1"];
    for (int i = 0; i < PAGE; ++i)
        EXPECT_EQ(item_at(page1, i), std::to_string(i + 1) + ". " + listed[i]);
    EXPECT_EQ(item_at(page1, PAGE), "9. More Files");

    const ScreenText& page2 = run.screens.shots["page2"];
    for (int i = PAGE; i < count; ++i)
        EXPECT_EQ(item_at(page2, i - PAGE), std::to_string(i - PAGE + 1) + ". " + listed[i]);
    EXPECT_FALSE(page2.shows("More Files"));

    const ScreenText& custom = run.screens.shots["custom"];
    EXPECT_EQ(custom.at(16, 2, 5), "File:");
    EXPECT_EQ(custom.at(29, 5, static_cast<int>(chosen.size())), chosen);
    EXPECT_TRUE(custom.shows("1. Solve It!"));

    const ScreenText* praise = run.screens.first_showing("Congratulations!");
    ASSERT_NE(praise, nullptr) << "no praise for " << answer;
    EXPECT_EQ(praise->at(183, 12, 16), "Congratulations!");
    EXPECT_TRUE(run.screens.shots["score"].shows("Percentage correct"));
    EXPECT_EQ(run.screens.shots["back"].at(16, 2, 5), "File:");
    const ScreenText* farewell = run.screens.first_showing("Thanks for using QUAD-CRUSHER!");
    ASSERT_NE(farewell, nullptr);
    EXPECT_EQ(farewell->at(95, 4, 30), "Thanks for using QUAD-CRUSHER!");
}

}  // namespace
