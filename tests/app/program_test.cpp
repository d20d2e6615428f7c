// SPDX-License-Identifier: GPL-3.0-or-later
// The real program, headless, typed at from a key script: the whole start-up
// dialog, a walk into the menus and out through Exit.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/program_run.h"
#include "lesson/random.h"
#include "support/record_writer.h"
#include "support/temp_dir.h"

namespace {

TEST(Program, TheWholeDialogThenTheMenusAndTheFarewell) {
    qc_test::TempDir work;
    std::string disk = work / "class-disk";
    std::filesystem::create_directories(disk);
    test_support::write_record_file(disk + "/FAC.GCF", {{"6x+3", "", "3(2x+1)", ""}});
    ProgramRun run =
        run_program({"--drive", "B=" + disk, "--frames", "250"},
                    "Ann<Enter>12/22/26<Enter>x<Enter>y<Enter>y<Enter>d<Enter>b<Enter><shot:insert>"
                    "<Enter><shot:subjects>3<Enter>1<Enter><shot:activities>6<Enter>",
                    work.path());
    EXPECT_EQ(run.status, 0);

    const ScreenText& insert = run.screens.shots["insert"];
    const struct {
        int row, col;
        const char* text;
    } answers[] = {
        {65, 2, "Name: <Enter>"},
        {65, 16, "Ann       "},
        {75, 2, "Date: <Enter>"},
        {75, 16, "12/22/26"},
        {85, 2, "Sound effects? (Y/N) <Enter>"},
        // An accepted answer stays on screen as typed; only a refused one is shown again,
        // folded to upper case.
        {85, 32, "y"},
        {105, 2, "Your own data disk? (Y/N) <Enter>"},
        {105, 37, "y"},
        {125, 2, "Data drive? (A,B,C) <Enter>"},
        {125, 30, "b:"},
        {145, 2, "Insert data disk and press <Enter>."},
    };
    for (const auto& a : answers)
        EXPECT_EQ(insert.at(a.row, a.col, static_cast<int>(std::string(a.text).size())), a.text)
            << a.row << " " << a.col;

    EXPECT_EQ(run.screens.shots["subjects"].at(48, 2, 9), "SUBJECTS:");
    EXPECT_EQ(run.screens.shots["activities"].at(45, 3, 31), "Find the Greatest Common Factor");
    const ScreenText* farewell = run.screens.first_showing("Thanks for using QUAD-CRUSHER!");
    ASSERT_NE(farewell, nullptr);
    EXPECT_EQ(farewell->at(95, 4, 6), "Thanks");
    // The screen is dark when the program ends.
    EXPECT_FALSE(run.screens.shots["final"].shows("Thanks"));
}

}  // namespace

// --help names the seed the generator starts at from where it is kept.
TEST(Program, HelpNamesTheSeedTheGeneratorStartsAt) {
    qc_test::TempDir work;
    ProgramRun help = run_program({"--help"}, "", work.path());
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("at N instead of " + std::to_string(START_SEED) + "\n"),
              std::string::npos)
        << help.output;
}
