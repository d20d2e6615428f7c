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
    ASSERT_EQ(mkfifo((tmp / "disk/FIFO").c_str(), 0600), 0);
    fs::create_symlink("FAC.GCF", tmp / "disk/TWIN");
    fs::create_symlink("sub/deep", tmp / "disk/DEEPER");
    fs::create_symlink("../outside", tmp / "disk/OUT");
    fs::create_symlink(tmp / "outside", tmp / "disk/ABSOLUTE");
    fs::create_symlink("sub/../../outside", tmp / "disk/ROUNDABOUT");
    fs::create_symlink("nowhere", tmp / "disk/DANGLING");
    fs::create_symlink("/dev/zero", tmp / "disk/ZERO");
    // The student's own choice of folder may itself be a link.
    fs::create_directory_symlink(tmp / "disk", tmp / "alias");

    pc::DosDrives drives;
    drives.disk = tmp / "disk";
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

TEST(HostFile, APlainNameFallsBackPastABrokenEntryInTheCurrentFolder) {
    TempDir tmp;
    tmp.write("prog/FLOW.SET", "beside the program");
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
        fs::remove_all(tmp / "here");
        fs::create_directory(tmp / "here");
        c.make(tmp / "here/flow.set");
        qc_test::InFolder here(tmp / "here");
        EXPECT_EQ(opened("FLOW.SET", drives), c.bytes) << c.entry;
    }
}

TEST(HostFile, AFontIsReadOnlyWhenItHasItsSize) {
    TempDir tmp;
    pc::DosDrives drives;
    drives.data_folder = tmp.path();
    std::uint8_t font[8] = {};
    for (std::size_t size : {0, 7, 9, 100}) {
        tmp.write("FONT", std::string(size, 'x'));
        EXPECT_FALSE(pc::read_font_file("FONT", drives, font, sizeof font)) << size;
    }
    EXPECT_EQ(font[0], 0);
    tmp.write("FONT", "01234567");
    EXPECT_TRUE(pc::read_font_file("FONT", drives, font, sizeof font));
    EXPECT_EQ(font[7], '7');
}

}  // namespace
