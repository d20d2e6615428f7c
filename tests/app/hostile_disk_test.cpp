// SPDX-License-Identifier: GPL-3.0-or-later
// The real program over a teacher's disk and a current folder that hold links
// and other entries that are not plain files: nothing outside the disk is
// listed or solved, and a broken font entry does not hide the good font.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "app/program_run.h"
#include "support/record_writer.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Runs the program over altered folders and judges it by its exit status and the screens it saved.
// One table drives the disk test: each row starts from the same good disk in a fresh temporary
// folder, lets make change it, then plays the shared dialog and the row's own keys. A row asks for
// one text on some screen and may bar another from them all. The font test ends within the dialog
// and names no drive.
const std::string DIALOG = "Ann<Enter>12/22/26<Enter>n<Enter>y<Enter>a<Enter><Enter>";
// The untouched disk of the first row must reach this text, which gives its absence in the linked
// and folder rows a meaning.
const char* const PROBLEM_PROMPT = "<Esc>: Score";

TEST(HostileDisk, NothingOutsideTheTeachersDiskIsListedOrSolved) {
    struct Case {
        const char* what;
        std::function<void(const std::string& disk, const std::string& outside)> make;
        std::string keys;         // after the dialog
        const char* shown;        // on some screen
        const char* never_shown;  // on none
    } cases[] = {
        {"a listed file of the disk", [](const std::string&, const std::string&) {},
         "1<Enter>1<Enter><Enter><shot:run>", PROBLEM_PROMPT, nullptr},
        {"a listed file linked out of the disk",
         [](const std::string& disk, const std::string& outside) {
             // The target holds a solvable problem, so a followed link would bring up the problem
             // prompt. The name itself still shows, as it comes from FILEFILE.
             fs::create_symlink(outside + "/secret", disk + "/linked");
         },
         "<shot:list>2<Enter>1<Enter><Enter><shot:run>", "2. linked", PROBLEM_PROMPT},
        {"a listed name that is a folder",
         [](const std::string& disk, const std::string&) {
             fs::create_directory(disk + "/linked");
         },
         "<shot:list>2<Enter>1<Enter><Enter><shot:run>", "2. linked", PROBLEM_PROMPT},
        {"the teacher's list linked out of the disk",
         [](const std::string& disk, const std::string& outside) {
             // The name must be free first: create_symlink throws if something already stands
             // there.
             fs::remove(disk + "/FILEFILE");
             fs::create_symlink(outside + "/FILEFILE", disk + "/FILEFILE");
         },
         "<shot:menu>", "SUBJECTS:", "2. linked"},
    };
    const test_support::Record problem = {"6x+3", "", "3(2x+1)", ""};
    for (const Case& c : cases) {
        qc_test::TempDir work;
        const std::string disk = work / "disk", outside = work / "outside";
        fs::create_directories(disk);
        fs::create_directories(outside);
        test_support::write_record_file(disk + "/FILEFILE", {{"own", "linked"}});
        test_support::write_record_file(disk + "/own", {problem});
        // Keeps the disk recognizable in the row whose list is refused, so that the built-in
        // subjects come up rather than the disk error.
        test_support::write_record_file(disk + "/FAC.GCF", {problem});
        // Names the same two entries as the disk's own list, so reading it through the link would
        // show "2. linked".
        test_support::write_record_file(outside + "/FILEFILE", {{"own", "linked"}});
        test_support::write_record_file(outside + "/secret", {problem});
        c.make(disk, outside);
        ProgramRun run = run_program({"--drive", "A=" + disk}, DIALOG + c.keys, work.path());
        EXPECT_EQ(run.status, 3) << c.what;
        EXPECT_NE(run.screens.first_showing(c.shown), nullptr) << c.what;
        if (c.never_shown != nullptr) {
            EXPECT_EQ(run.screens.first_showing(c.never_shown), nullptr) << c.what;
        }
    }
}

TEST(HostileDisk, BrokenFontEntriesInTheCurrentFolderFallBackToTheFontsBesideTheProgram) {
    qc_test::TempDir work;
    const std::string here = work / "here";
    fs::create_directories(here + "/FLOW.SET");
    // A relative target resolves beside the link, where nothing called "gone" is made, so the link
    // dangles.
    fs::create_symlink("gone", here + "/LARGE.SET");
    ProgramRun run = run_program({}, "Ann<Enter><shot:dialog>", work.path(), here);
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.screens.shots["dialog"].at(65, 2, 13), "Name: <Enter>");
}

}  // namespace
