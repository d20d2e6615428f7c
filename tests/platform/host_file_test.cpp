// SPDX-License-Identifier: GPL-3.0-or-later
// Hostile entries on a disk: links, folders, FIFOs and devices where a data
// file or a font should be. A name from a disk opens only a regular file that
// lies inside the folder it was looked up in; nothing blocks.
#include "platform/host/host_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/machine/dos_files.h"
#include "support/scoped.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using qc_test::TempDir;

// What the DOS path opens: the file's bytes, or "refused".
std::string opened(const std::string& dos, const pc::DosDrives& drives) {
    // The descriptor belongs to the caller once it is open, so it is closed below after the read.
    // The limit of 100 bytes is well above any file these tests write, and it would stop a read
    // from an endless device.
    int fd = pc::open_dos_file(dos, drives);
    if (fd < 0)
        return "refused";
    std::string bytes;
    EXPECT_TRUE(pc::read_bounded(fd, 100, bytes));
    close(fd);
    return bytes;
}

TEST(HostFile, NamesFromADiskOpenOnlyRegularFilesInsideIt) {
    TempDir tmp;
    tmp.write("disk/FAC.GCF", "fac");
    tmp.write("disk/sub/deep", "deep");
    tmp.write("outside", "secret");
    fs::create_directory(tmp / "disk/FOLDER");
    // Opening a FIFO for reading normally waits for a writer, and none ever comes here, so a plain
    // open would hang the test.
    ASSERT_EQ(mkfifo((tmp / "disk/FIFO").c_str(), 0600), 0);
    // Links as such are allowed: this one and the next stay inside the disk's folder and must
    // open.
    fs::create_symlink("FAC.GCF", tmp / "disk/TWIN");
    fs::create_symlink("sub/deep", tmp / "disk/DEEPER");
    fs::create_symlink("../outside", tmp / "disk/OUT");
    fs::create_symlink(tmp / "outside", tmp / "disk/ABSOLUTE");
    // Goes down into sub and then up twice, so it leaves the disk although it starts with a folder
    // inside it.
    fs::create_symlink("sub/../../outside", tmp / "disk/ROUNDABOUT");
    fs::create_symlink("nowhere", tmp / "disk/DANGLING");
    fs::create_symlink("/dev/zero", tmp / "disk/ZERO");
    // The student's own choice of folder may itself be a link.
    fs::create_directory_symlink(tmp / "disk", tmp / "alias");

    pc::DosDrives drives;
    drives.disk = tmp / "disk";
    // Drive A reaches the same folder through a link. That link is accepted, yet OUT inside it is
    // still refused.
    drives.drives['A' - 'A'] = tmp / "alias";
    struct Case {
        std::string dos, bytes;
    } cases[] = {
        {"\\fac.gcf", "fac"},    {"\\TWIN", "fac"},         {"\\DEEPER", "deep"},
        {"\\sub\\deep", "deep"}, {"A:\\FAC.GCF", "fac"},    {tmp / "alias/FAC.GCF", "fac"},
        {"\\OUT", "refused"},    {"\\ABSOLUTE", "refused"}, {"\\ROUNDABOUT", "refused"},
        {"A:\\OUT", "refused"},  {"\\DANGLING", "refused"}, {"\\FOLDER", "refused"},
        {"\\FIFO", "refused"},   {"\\ZERO", "refused"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(opened(c.dos, drives), c.bytes) << c.dos;
}

// The folder's real path is looked up once, but every file is checked at every
// open: an entry swapped for a link that leads out is refused the next time,
// and a disk that was missing at first is found once it is there.
TEST(HostFile, AFolderKnownFromEarlierOpensStillCheckEveryFile) {
    TempDir tmp;
    tmp.write("disk/FAC.GCF", "fac");
    tmp.write("disk/OTHER", "other");
    tmp.write("outside", "secret");
    pc::DosDrives drives;
    drives.disk = tmp / "disk";
    drives.drives['B' - 'A'] = tmp / "later";
    EXPECT_EQ(opened("\\FAC.GCF", drives), "fac");
    EXPECT_EQ(opened("B:\\FAC.GCF", drives), "refused");

    fs::remove(tmp / "disk/FAC.GCF");
    fs::create_symlink("../outside", tmp / "disk/FAC.GCF");
    EXPECT_EQ(opened("\\FAC.GCF", drives), "refused");
    fs::remove(tmp / "disk/FAC.GCF");
    fs::create_symlink("OTHER", tmp / "disk/FAC.GCF");
    EXPECT_EQ(opened("\\FAC.GCF", drives), "other");

    tmp.write("later/FAC.GCF", "late");
    EXPECT_EQ(opened("B:\\FAC.GCF", drives), "late");
}

TEST(HostFile, APlainNameFallsBackPastABrokenEntryInTheCurrentFolder) {
    TempDir tmp;
    tmp.write("prog/FLOW.SET", "beside the program");
    // Has the same name but other bytes, so following the link out of the folder would show in the
    // result.
    tmp.write("elsewhere/FLOW.SET", "elsewhere");
    pc::DosDrives drives;
    drives.data_folder = tmp / "prog";
    struct Case {
        const char* entry;
        std::function<void(const std::string&)> make;
        std::string bytes;
    } cases[] = {
        {"a folder", [](const std::string& p) { fs::create_directory(p); }, "beside the program"},
        {"a dangling link", [](const std::string& p) { fs::create_symlink("gone", p); },
         "beside the program"},
        {"a FIFO", [](const std::string& p) { mkfifo(p.c_str(), 0600); }, "beside the program"},
        {"a link out of the folder",
         [&](const std::string& p) { fs::create_symlink(tmp / "elsewhere/FLOW.SET", p); },
         "beside the program"},
        {"a good file", [](const std::string& p) { std::ofstream(p) << "here"; }, "here"},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty folder, since the entry left by the one before would get
        // in the way.
        fs::remove_all(tmp / "here");
        fs::create_directory(tmp / "here");
        // The entry is in lower case while FLOW.SET is asked for, so it has to be found by a match
        // that ignores case before it can be passed over.
        c.make(tmp / "here/flow.set");
        // Made after the entry and dropped at the end of each round, so the current folder is not
        // "here" when the next round removes it.
        qc_test::InFolder here(tmp / "here");
        EXPECT_EQ(opened("FLOW.SET", drives), c.bytes) << c.entry;
    }
}

// A font of another size in the current folder gives way to one of its size
// beside the program, and says so; where no place has one of its size, the
// first there is loads as far as it goes.
TEST(HostFile, AFontOfAnotherSizeGivesWayToOneOfItsSize) {
    TempDir tmp;
    pc::DosDrives drives;
    drives.data_folder = tmp / "prog";
    const struct {
        const char* here;    // the current folder's FONT, nullptr for none
        const char* beside;  // the program's
        const char* read;    // what is read, padded with '.' to the font's 8 bytes
        bool noted;
    } cases[] = {
        {"01234567", "ABCDEFGH", "01234567", false},  {"0123", "ABCDEFGH", "ABCDEFGH", true},
        {"0123456789", "ABCDEFGH", "ABCDEFGH", true}, {"0123", "ABC", "0123....", false},
        {"0123", nullptr, "0123....", false},         {nullptr, "ABCDEFGHIJ", "ABCDEFGH", false},
        {"", "ABCDEFGH", "ABCDEFGH", true},
    };
    for (const auto& c : cases) {
        fs::remove_all(tmp / "here");
        fs::remove_all(tmp / "prog");
        fs::create_directories(tmp / "here");
        fs::create_directories(tmp / "prog");
        if (c.here != nullptr)
            tmp.write("here/FONT", c.here);
        if (c.beside != nullptr)
            tmp.write("prog/font", c.beside);
        qc_test::InFolder here(tmp / "here");
        std::string note;
        int fd = pc::open_font_file("FONT", drives, 8, note);
        ASSERT_GE(fd, 0) << c.here;
        close(fd);
        EXPECT_EQ(!note.empty(), c.noted) << c.here << ": " << note;
        std::uint8_t font[8];
        ASSERT_TRUE(pc::read_font_file("FONT", drives, font, sizeof font));
        std::string read(font, font + sizeof font);
        for (char& b : read)
            b = b == 0 ? '.' : b;
        EXPECT_EQ(read, c.read) << c.here;
    }
    std::string note;
    fs::remove_all(tmp / "here");
    fs::create_directories(tmp / "here");
    tmp.write("here/FONT", "0123");
    tmp.write("prog/FONT", "ABCDEFGH");
    qc_test::InFolder here(tmp / "here");
    close(pc::open_font_file("FONT", drives, 8, note));
    EXPECT_NE(note.find("is 4 bytes, not 8: took "), std::string::npos) << note;
}

}  // namespace
