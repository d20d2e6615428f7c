// SPDX-License-Identifier: GPL-3.0-or-later
// The starting sources quad-disk new writes: each builds, a list names the
// problem files beside it, and each names the limits of its lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "data/file_list.h"
#include "practice/problem_screen.h"
#include "practice/study_screen.h"
#include "quad-disk/checker.h"
#include "support/process.h"
#include "support/temp_dir.h"
#include "tools/quad_disk_run.h"

namespace {

using qc_test::contents;
using qc_test::quad_disk;
using qc_test::Ran;

// Each starting source builds, and checks without errors beside its partners.
TEST(QuadDiskCommands, NewSourcesBuildAndCheck) {
    qc_test::TempDir dir;
    const std::vector<std::string> names = {"fractions.prb", "signs.prb", "FILEFILE", "tTOPIC",
                                            "eTOPIC"};
    std::vector<std::string> build = {"build"};
    for (const std::string& name : names) {
        ASSERT_EQ(quad_disk({"new", dir / name}).status, 0) << name;
        build.push_back(dir / (name + ".qd"));
    }
    Ran kept = quad_disk({"new", dir / "signs.prb"});
    EXPECT_EQ(kept.status, 1);  // kept, not overwritten
    EXPECT_EQ(kept.err, dir / "signs.prb.qd: error: exists already; it is kept\n");
    build.insert(build.end(), {"-o", dir / "disk"});
    ASSERT_EQ(quad_disk(build).status, 0);
    Ran run = quad_disk({"check", dir / "disk"});
    EXPECT_EQ(run.status, 0) << run.err;
    // A teacher's file shows no hints, so its starting source gives none; a
    // course's Build Your Skill file starts with an example of them.
    EXPECT_EQ(run.err.find("hints"), std::string::npos) << run.err;
    ASSERT_EQ(quad_disk({"new", dir / "LSIGNS.PRB"}).status, 0);
    EXPECT_NE(contents(dir / "LSIGNS.PRB.qd").find("\nhint: "), std::string::npos);
    Ran list = quad_disk({"check", dir / "FILEFILE.qd"});  // names files it has not got
    EXPECT_NE(
        list.err.find("FILEFILE.qd:16: error: FILEFILE record 1: fractions.prb is not on the disk"),
        std::string::npos)
        << list.err;
}

// A new list names the teacher's problem files whose sources lie beside it, so
// that the files a teacher has begun build at once; with none, two examples.
TEST(QuadDiskCommands, ANewListNamesTheProblemFilesBesideIt) {
    const struct {
        const char* what;
        std::vector<std::pair<std::string, std::string>> sources;  // file, its text
        std::vector<std::string> names;
    } cases[] = {
        {"nothing beside it", {}, {"fractions.prb", "signs.prb"}},
        {"a problem file, its steps, and a course's Build Your Skill twin",
         {{"fract.prb", ""}, {"tFRACT", ""}, {"Lfract.prb", ""}},
         {"fract.prb"}},
        {"two files of one source, and one that does not parse",
         {{"two.qd",
           "file b.prb problems\nrecord 1\nproblem: x\nanswer: [1]\n"
           "file a.prb problems\nrecord 1\nproblem: y\nanswer: [2]\n"},
          {"broken.qd", "file c.prb problems\nrecord 1\nnonsense\n"}},
         {"a.prb", "b.prb"}},
    };
    for (const auto& c : cases) {
        qc_test::TempDir dir;
        for (const auto& [file, text] : c.sources) {
            if (text.empty())
                quad_disk({"new", dir / file});
            else
                dir.write(file, text);
        }
        ASSERT_EQ(quad_disk({"new", dir / "FILEFILE"}).status, 0) << c.what;
        std::vector<std::string> named;
        std::istringstream lines(contents(dir / "FILEFILE.qd"));
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("name: ", 0) == 0)
                named.push_back(line.substr(6));
        EXPECT_EQ(named, c.names) << c.what;
    }
    // The README's first steps: a problem file, then the list, build at once.
    qc_test::TempDir dir;
    quad_disk({"new", dir / "fract.prb"});
    quad_disk({"new", dir / "FILEFILE"});
    Ran built = quad_disk({"build", dir / "fract.prb.qd", dir / "FILEFILE.qd", "-o", dir / "disk"});
    EXPECT_EQ(built.status, 0) << built.err;
}

// A starting source names the limits the tutor and check hold its lines to.
TEST(QuadDiskCommands, NewSourcesNameTheLimitsOfTheirLines) {
    qc_test::TempDir dir;
    const struct {
        const char* name;
        std::string says;
    } sources[] = {
        {"FILEFILE", "at most " + std::to_string(FILE_NAME_CHARS) + " characters"},
        {"tTOPIC", "up to " + std::to_string(STEP_PANEL_LINES - 1) + " more: lines"},
        {"tTOPIC", "holds " + std::to_string(STEP_TEXT_COLUMNS) + " characters"},
        {"signs.prb", "holds " + std::to_string(LARGE_LINE_COLUMNS) + " columns"},
    };
    for (const auto& s : sources) {
        quad_disk({"new", dir / s.name});
        const std::string text = contents(dir / s.name + ".qd");
        EXPECT_NE(text.find(s.says), std::string::npos) << s.name << ":\n" << text;
    }
}

// A name that build would refuse, or that FILEFILE could not list, gets no
// starting source: new says why and writes nothing.
TEST(QuadDiskCommands, NewRefusesANameItsSourceCouldNotBuild) {
    qc_test::TempDir dir;
    const std::string rule = " may hold no blank, /, \\, :, .. or other than ASCII, nor be .";
    const struct {
        std::string name;
        std::string said;
    } cases[] = {
        {"a b.prb", "the file name a b.prb" + rule},
        {"x:y", "the file name x:y" + rule},
        {"..", "the file name .." + rule},
        {"caf\xc3\xa9.prb", "the file name caf\xc3\xa9.prb" + rule},
        {"averyveryverylongname.prb",
         "averyveryverylongname.prb has 25 characters; FILEFILE lists names of at most 20"},
    };
    for (const auto& c : cases) {
        Ran run = quad_disk({"new", dir / c.name});
        EXPECT_EQ(run.status, 2) << c.name;
        EXPECT_EQ(run.err, "quad-disk new: " + c.said + "\nTry 'quad-disk new --help'.\n");
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              0);
    // A long name is fine for what is no teacher's problem file.
    EXPECT_EQ(quad_disk({"new", dir / "averyveryverylongname", "--kind", "steps"}).status, 0);
}

}  // namespace
