// SPDX-License-Identifier: GPL-3.0-or-later
// The data-disk screen is no dead end: Esc leads back to the question that
// chose the disk, standard error says where the files were looked for, and a
// folder the command line names must exist.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/app_fixture.h"
#include "lesson/lesson_state.h"
#include "platform/machine/pc_testing.h"
#include "support/screen.h"

namespace {

const std::string OWN_DISK = "Ann<Enter><Enter>n<Enter>y<Enter>";

class DiskScreen : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        test_support::write_record_file(good / "FAC.GCF", {{"6x+3", "", "3(2x+1)", ""}});
    }
    // The whole program on an empty data disk, B: holding the files and C: not.
    int run(const std::string& keys) {
        return run_program(keys, {"--drive", "B=" + good.path(), "--drive", "C=" + empty.path()});
    }
    qc_test::TempDir good, empty;
};

TEST_F(DiskScreen, EscLeadsBackToTheQuestionThatChoseTheDisk) {
    // A location the student types may go up with "..": here from the build
    // folder, the current directory, to the folder with the files.
    const std::string up = std::filesystem::relative(good.path(), QC_BUILD_DIR).string();
    ASSERT_EQ(up.rfind("..", 0), 0u);
    const struct {
        const char* what;
        std::string keys;
        int row, col;
        std::string text;  // what the screen the script ends on shows there
    } cases[] = {
        {"the built-in disk: back to the own-disk question",
         "Ann<Enter><Enter>n<Enter><Enter><Esc>", 105, 2, "Your own data disk? (Y/N) <Enter>"},
        {"the answers so far are shown again", "Ann<Enter><Enter>n<Enter><Enter><Esc>", 65, 16,
         "Ann"},
        {"then another disk", "Ann<Enter><Enter>n<Enter><Enter><Esc>y<Enter>b<Enter><Enter>", 48, 2,
         "SUBJECTS:"},
        {"a drive: back to the drive question", OWN_DISK + "c<Enter><Enter><Esc>", 125, 2,
         "Data drive? (A,B,C) <Enter>"},
        {"then the right drive", OWN_DISK + "c<Enter><Enter><Esc>b<Enter><Enter>", 48, 2,
         "SUBJECTS:"},
        {"a typed location: back to it, as typed", OWN_DISK + "~<Enter>/nowhere<Enter><Enter><Esc>",
         135, 2, "/nowhere"},
        {"then typed over",
         OWN_DISK + "~<Enter>/nowhere<Enter><Enter><Esc>" + good.path() + "<Enter><Enter>", 48, 2,
         "SUBJECTS:"},
        {"a location that goes up", OWN_DISK + "~<Enter>" + up + "<Enter><Enter>", 48, 2,
         "SUBJECTS:"},
        {"a location of .. alone: back to it", OWN_DISK + "~<Enter>..<Enter><Enter><Esc>", 135, 2,
         ".. "},
    };
    for (const auto& c : cases) {
        SetUp();
        EXPECT_EQ(run(c.keys), 3) << c.what;
        EXPECT_EQ(qc_test::text_at(c.row, c.col, static_cast<int>(c.text.size())), c.text)
            << c.what;
    }
}

// The location question asked again shows the location typed before, to be
// edited in place; what Enter takes is what the field shows, no more, no less.
TEST_F(DiskScreen, TheLocationTakenIsTheFieldAsShown) {
    const std::string back = OWN_DISK + "~<Enter>/nowhere<Enter><Enter><Esc>";
    const struct {
        const char* what;
        std::string keys;
        const char* shown;  // the field when Enter is pressed, up to its last mark
    } cases[] = {
        {"taken again as it was", back, "/nowhere"},
        {"a shorter one over it keeps the tail it shows", back + "/x", "/xowhere"},
        {"blanks clear the tail", back + "/x      ", "/x"},
        {"past the old end, across cells passed over",
         back + "<Right><Right><Right><Right><Right><Right><Right><Right><Right>z", "/nowhere z"},
        {"on the first asking too", OWN_DISK + "~<Enter><Right><Right><Right>q", "~: q"},
    };
    for (const auto& c : cases) {
        SetUp();
        EXPECT_EQ(run(c.keys + "<Enter>"), 3) << c.what;  // waiting for the disk
        EXPECT_EQ(qc_test::text_at(145, 2, 12), "Insert data ") << c.what;
        const std::string field = qc_test::text_at(135, 2, 37);
        EXPECT_EQ(field.substr(0, field.find_last_not_of(' ') + 1), c.shown) << c.what;
        EXPECT_EQ(std::string(lesson.data_path), std::string(c.shown) + "\\") << c.what;
    }
}

// In a lesson Esc leads back to the menus: here from Study the Steps, whose
// files the disk lacks (a teacher's disk without the course).
TEST_F(DiskScreen, EscInALessonLeadsBackToTheMenus) {
    test_support::write_record_file(disk / "FAC.GCF", {{"6x+3", "", "3(2x+1)", ""}});
    const std::string factoring = "<Enter><Enter>n<Enter><Enter>3<Enter>1<Enter>";
    EXPECT_EQ(run(factoring + "1<Enter><Enter>"), 3);
    EXPECT_EQ(qc_test::text_at(0, 6, 28), "PLEASE CHECK YOUR DATA DISK,");
    SetUp();
    test_support::write_record_file(disk / "FAC.GCF", {{"6x+3", "", "3(2x+1)", ""}});
    EXPECT_EQ(run(factoring + "1<Enter><Esc>"), 3);
    EXPECT_EQ(qc_test::text_at(65, 2, 11), "ACTIVITIES:");
    EXPECT_EQ(highlighted_item(85, 10, 6), 1);
}

TEST_F(DiskScreen, StandardErrorNamesTheFolderLookedIn) {
    ::testing::internal::CaptureStderr();
    run(OWN_DISK + "c<Enter><Enter>");
    const std::string said = ::testing::internal::GetCapturedStderr();
    const std::string folder = std::filesystem::path(empty.path()).lexically_normal().string();
    EXPECT_NE(said.find("cannot read FAC.GCF: looked in " + folder + "\n"), std::string::npos)
        << said;
    EXPECT_NE(said.find("cannot read FILEFILE: looked in " + folder + "\n"), std::string::npos)
        << said;
}

TEST_F(DiskScreen, AFolderTheCommandLineNamesMustExist) {
    const std::string missing = empty / "no-such-folder";
    const struct {
        std::string option, value;
    } cases[] = {
        {"--disk", missing},
        {"--drive", "A=" + missing},
        {"--drive", "B=" + (good / "FAC.GCF")},  // a file is no folder
    };
    for (const auto& c : cases) {
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(pc::testing::start({c.option, c.value}), 2) << c.value;
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(c.value.substr(c.value.find('/'))), std::string::npos) << said;
    }
    EXPECT_EQ(pc::testing::start({"--disk", good.path(), "--drive", "A=" + empty.path()}), -1);
}

}  // namespace
