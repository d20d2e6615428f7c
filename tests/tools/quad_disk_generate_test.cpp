// SPDX-License-Identifier: GPL-3.0-or-later
// quad-disk generate: the whole course disk of a seed, the same bytes each time,
// the bundled course for seed 1, and nothing written where it does not belong.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <string>

#include "support/process.h"
#include "support/temp_dir.h"
#include "tools/quad_disk_run.h"

namespace {

namespace fs = std::filesystem;
using qc_test::quad_disk;
using qc_test::Ran;

// Every file of a folder by name, with its bytes.
std::map<std::string, std::string> files_of(const std::string& dir) {
    // Keyed by file name, so comparing two of these maps compares both the set of names and every
    // byte. Names beginning with a dot are left out, and a folder that does not exist throws
    // instead of giving an empty map.
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& e : fs::directory_iterator(dir))
        if (e.path().filename().string()[0] != '.')
            files[e.path().filename().string()] = qc_test::contents(e.path().string());
    return files;
}

TEST(QuadDiskGenerate, TheSameSeedGivesTheSameDiskAndSeedOneTheBundledOne) {
    qc_test::TempDir dir;
    Ran one = quad_disk({"generate", "--seed", "1", "-o", dir / "one"});
    ASSERT_EQ(one.status, 0) << one.err;
    // The output is matched whole, so the count of 84 has to change here when the course gains or
    // loses a file.
    EXPECT_EQ(one.out, "wrote the course of seed 1 (84 files) to " + dir / "one" + "\n");
    // The disk under QC_BUILD_DIR is the reference, so it has to be built before this test runs.
    EXPECT_EQ(files_of(dir / "one"), files_of(QC_BUILD_DIR "/disk"));

    // Seed 29 goes to two separate folders, so the second run cannot pass by finding the files of
    // the first.
    ASSERT_EQ(quad_disk({"generate", "--seed", "29", "-o", dir / "a"}).status, 0);
    ASSERT_EQ(quad_disk({"generate", "--seed", "29", "-o", dir / "b"}).status, 0);
    EXPECT_EQ(files_of(dir / "a"), files_of(dir / "b"));
    const auto a = files_of(dir / "a"), bundled = files_of(dir / "one");
    // Equal sizes catch a file that is missing from the new disk; a name the bundled disk lacks
    // makes at() below throw, which also fails the test.
    EXPECT_EQ(a.size(), bundled.size());
    // The steps texts are the topics' own; every problem and example is new.
    for (const auto& [name, bytes] : a)
        EXPECT_EQ(bytes == bundled.at(name), name[0] == 't') << name;
    Ran check = quad_disk({"check", dir / "a"});
    EXPECT_EQ(check.status, 0) << check.err;
    EXPECT_EQ(check.err, "");
}

TEST(QuadDiskGenerate, ChosenTopicsAreNewAndTheRestBundled) {
    qc_test::TempDir dir;
    // One topic is given by name in lower case and the other by number: fac.pol has to reach the
    // FAC.POL files and 19 the FIRST.FAC ones. The output folder exists already, but is empty.
    Ran run = quad_disk({"generate", "--seed", "5", "--topics", "fac.pol,19", "-o", dir.path()});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto bundled = files_of(QC_BUILD_DIR "/disk");
    for (const auto& [name, bytes] : files_of(dir.path())) {
        // The topic is searched for anywhere in the name because a letter may stand before it. A
        // name starting with t is expected unchanged even for a chosen topic, so tFAC.POL would
        // have to equal its bundled copy.
        const bool drawn = name[0] != 't' && (name.find("FAC.POL") != std::string::npos ||
                                              name.find("FIRST.FAC") != std::string::npos);
        EXPECT_EQ(bytes != bundled.at(name), drawn) << name;
    }
}

TEST(QuadDiskGenerate, WithoutASeedOneIsChosenAndSaid) {
    qc_test::TempDir dir;
    Ran run = quad_disk({"generate", "-o", dir / "chosen"});
    ASSERT_EQ(run.status, 0) << run.err;
    // The match keeps iterators into run.out, so that string must stay alive and unchanged until
    // m[1] is read.
    std::smatch m;
    ASSERT_TRUE(
        std::regex_search(run.out, m, std::regex("generate --seed ([0-9]+)' makes it again")))
        << run.out;
    ASSERT_EQ(quad_disk({"generate", "--seed", m[1].str(), "-o", dir / "again"}).status, 0);
    EXPECT_EQ(files_of(dir / "chosen"), files_of(dir / "again"));
}

// Status 1 is expected where the output path is at fault, 2 where the command line is. Seeds 0 and
// 1000000000000 lie one step outside each end of the accepted range.
TEST(QuadDiskGenerate, RefusesWhatItCannotDoAndWritesNothing) {
    qc_test::TempDir dir;
    // The path of this file also serves as an output folder in the second case, where a file
    // stands in the way.
    const std::string list = dir.write("class/FILEFILE", "a teacher's list");
    const struct {
        std::vector<std::string> args;
        int status;
        const char* says;
    } cases[] = {
        {{"generate", "--seed", "3", "-o", dir / "class"}, 1, "is no file of a course disk"},
        {{"generate", "--seed", "3", "-o", list}, 1, "is not a folder"},
        {{"generate", "--seed", "x3", "-o", dir / "new"}, 2, "--seed takes a whole number"},
        // Only the courses quad-crusher --course-seed can run.
        {{"generate", "--seed", "0", "-o", dir / "new"}, 2, "1..999999999999, not 0\nTry"},
        {{"generate", "--seed", "1000000000000", "-o", dir / "new"}, 2, "not 1000000000000\nTry"},
        {{"generate", "--topics", "FAC.XYZ", "-o", dir / "new"}, 2, "no topic FAC.XYZ"},
        {{"generate", "--seed", "3"}, 2, "no -o DIR"},
        {{"generate", "--sed", "3", "-o", dir / "new"}, 2, "--sed"},
    };
    for (const auto& c : cases) {
        Ran run = quad_disk(c.args);
        EXPECT_EQ(run.status, c.status) << c.says;
        // Only a part of the message is looked for. Where that part runs on into the next line
        // with Try, it also pins the end of the first line.
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
    // Looked at once after all the cases, since they share these paths: a single case that wrote
    // something would show here.
    EXPECT_EQ(files_of(dir / "class").size(), 1u);
    EXPECT_EQ(qc_test::contents(list), "a teacher's list");
    EXPECT_FALSE(fs::exists(dir / "new"));
}

}  // namespace
