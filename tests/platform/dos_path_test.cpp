// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/host/dos_path.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include "support/scoped.h"
#include "support/temp_dir.h"

namespace {

using qc_test::TempDir;

class DosPath : public ::testing::Test {
  protected:
    void SetUp() override {
        tmp.write("disk/FAC.GCF", "x");
        tmp.write("disk/Sub/Deep.TXT", "x");
        tmp.write("class/myprobs", "x");
        tmp.write("prog/FLOW.SET", "x");
        tmp.write("outside", "x");
        drives.disk = tmp / "disk";
        // The slot is the letter's distance from 'A', so A: is slot 0. No other letter is mapped
        // here, which the C: lookup relies on.
        drives.drives['A' - 'A'] = tmp / "class";
        drives.data_folder = tmp / "prog";
    }
    // The first place the DOS path names.
    std::optional<std::string> find(const std::string& dos) {
        // The lookup gives a list of candidates in order of preference; an empty list becomes
        // nullopt.
        auto files = pc::find_dos_files(dos, drives);
        return files.empty() ? std::nullopt : std::optional(files.front().path);
    }
    TempDir tmp;
    pc::DosDrives drives;
};

TEST_F(DosPath, DrivesAndNamesTranslate) {
    struct Case {
        std::string dos, host;  // host relative to the temp folder; "" for none
    } cases[] = {
        {"\\FAC.GCF", "disk/FAC.GCF"},
        {"\\fac.gcf", "disk/FAC.GCF"},
        {"\\sub\\deep.txt", "disk/Sub/Deep.TXT"},
        {"a:\\MYPROBS", "class/myprobs"},
        {"A:myprobs", "class/myprobs"},
        {"flow.set", "prog/FLOW.SET"},
        {"\\missing", ""},
        {"\\..\\outside", ""},
        {"A:\\..\\outside", ""},
        {"\\sub\\..\\FAC.GCF", ""},
        {"", ""},
        {std::string(300, 'a'), ""},
    };
    for (const Case& c : cases) {
        auto found = find(c.dos);
        if (c.host.empty())
            EXPECT_FALSE(found) << c.dos << " found " << found.value_or("");
        else
            EXPECT_EQ(found.value_or("none"), tmp / c.host) << c.dos;
    }
}

TEST_F(DosPath, TypedHostPathsAndUnmappedDrives) {
    std::string host = tmp / "disk/fac.gcf";
    EXPECT_EQ(find(host).value_or("none"), tmp / "disk/FAC.GCF");
    std::string with_backslashes = tmp.path() + "\\DISK\\FAC.GCF";
    EXPECT_EQ(find(with_backslashes).value_or("none"), tmp / "disk/FAC.GCF");

    {
        qc_test::Environment env;
        env.set("HOME", tmp.path());
        EXPECT_EQ(find("~/Disk/FAC.GCF").value_or("none"), tmp / "disk/FAC.GCF");
        // Without $HOME, "~" is the passwd entry's home, never the root.
        env.unset("HOME");
        const passwd* entry = getpwuid(getuid());
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(pc::host_folder("~\\class-disk\\FILEFILE", drives),
                  std::string(entry->pw_dir) + "/class-disk");
    }

    // An unmapped drive is the current directory.
    qc_test::InFolder here(tmp.path());
    EXPECT_EQ(find("C:\\OUTSIDE").value_or("none"), "./outside");
}

// What the student types as the data location is theirs: ".." may go up in it,
// while a path on the data disk or a drive stays refused above.
TEST_F(DosPath, ATypedLocationMayGoUp) {
    // The ".." stays in the path that comes back; it is not folded away.
    EXPECT_EQ(find(tmp / "disk/../outside").value_or("none"), tmp / "disk/../outside");
    qc_test::InFolder in_disk(tmp / "disk");
    EXPECT_EQ(find("..\\OUTSIDE").value_or("none"), "./../outside");
}

TEST_F(DosPath, TheFolderAFileIsLookedForIn) {
    struct Case {
        std::string dos, folder;  // folder relative to the temp folder
    } cases[] = {
        {"\\FAC.GCF", "disk"},           {"\\MISSING", "disk"},
        {"\\sub\\deep.txt", "disk/Sub"}, {"\\not\\there\\x", "disk/not/there"},
        {"A:\\MYPROBS", "class"},        {tmp / "disk/../class/x", "class"},
    };
    // The folder is named even when it doesn't exist, as disk/not/there shows, and here a typed
    // ".." is folded: disk/../class/x gives class.
    for (const Case& c : cases)
        EXPECT_EQ(pc::host_folder(c.dos, drives), tmp / c.folder) << c.dos;
    EXPECT_EQ(pc::host_folder("", drives), "");
}

}  // namespace
