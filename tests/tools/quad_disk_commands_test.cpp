// The commands as a teacher runs them: build, check, dump, new and their help.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/file_list.h"
#include "practice/study_screen.h"
#include "quad-disk/checker.h"
#include "quad-disk/commands.h"
#include "support/record_writer.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

struct Ran {
    int status;
    std::string out, err;
};

Ran quad_disk(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    int status = quad_disk::run_command(args, out, err);
    return {status, out.str(), err.str()};
}

std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> example_sources() {
    std::vector<std::string> sources;
    for (const auto& entry : fs::directory_iterator(std::string(QC_SOURCE_DIR) + "/examples")) {
        if (entry.path().extension() == ".qd") {
            sources.push_back(entry.path().string());
        }
    }
    return sources;
}

TEST(QuadDiskCommands, EveryCommandHasHelp) {
    for (const char* command : {"build", "dump", "check", "new"}) {
        Ran run = quad_disk({command, "--help"});
        EXPECT_EQ(run.status, 0) << command;
        EXPECT_EQ(run.out.rfind(std::string("usage: quad-disk ") + command, 0), 0u) << run.out;
    }
    EXPECT_EQ(quad_disk({"--help"}).status, 0);
    EXPECT_EQ(quad_disk({}).status, 2);
    EXPECT_EQ(quad_disk({"burn"}).status, 2);
    EXPECT_EQ(quad_disk({"build", "x.qd"}).status, 2);  // no -o
}

// The example disk builds and checks clean, as sources and as record files, and
// every file dumps to a source that builds back to the same bytes.
TEST(QuadDiskCommands, ExampleDiskBuildsChecksAndDumps) {
    qc_test::TempDir dir;
    std::vector<std::string> build = {"build"};
    for (const std::string& source : example_sources()) {
        build.push_back(source);
    }
    build.insert(build.end(), {"-o", dir / "disk"});
    ASSERT_EQ(quad_disk(build).status, 0);
    Ran run = quad_disk({"check", dir / "disk"});
    EXPECT_EQ(run.status, 0) << run.err;
    // A teacher's file shows no hints, so its starting source gives none; a
    // course's Build Your Skill file starts with an example of them.
    EXPECT_EQ(run.err.find("hints"), std::string::npos) << run.err;
    ASSERT_EQ(quad_disk({"new", dir / "LSIGNS.PRB"}).status, 0);
    EXPECT_NE(contents(dir / "LSIGNS.PRB.qd").find("\nhint: "), std::string::npos);
    EXPECT_EQ(run.out + run.err, "");
    std::vector<std::string> check_sources = {"check"};
    check_sources.insert(check_sources.end(), build.begin() + 1, build.end() - 2);
    Ran sources = quad_disk(check_sources);
    EXPECT_EQ(sources.out + sources.err, "");
    std::vector<std::string> dumps = {"build"};
    for (const auto& entry : fs::directory_iterator(dir / "disk")) {
        std::string name = entry.path().filename().string();
        Ran dump = quad_disk({"dump", entry.path().string()});
        ASSERT_EQ(dump.status, 0) << dump.err;
        std::ofstream(dir / (name + ".qd")) << dump.out;
        dumps.push_back(dir / (name + ".qd"));
    }
    dumps.insert(dumps.end(), {"-o", dir / "again"});
    Ran again = quad_disk(dumps);
    ASSERT_EQ(again.status, 0) << again.err;
    for (const auto& entry : fs::directory_iterator(dir / "disk")) {
        std::string name = entry.path().filename().string();
        EXPECT_EQ(contents(dir / ("again/" + name)), contents(entry.path().string())) << name;
    }
}

TEST(QuadDiskCommands, BuildWritesNothingWhenASourceIsFaulty) {
    qc_test::TempDir dir;
    std::ofstream(dir / "a.qd") << "file A.PRB problems\nproblem: 1\nanswer: [1]\n";
    std::ofstream(dir / "b.qd") << "file a.prb problems\nproblem: 2\nanswer: [2]\n";
    Ran run = quad_disk({"build", dir / "a.qd", dir / "b.qd", "-o", dir / "disk"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              dir / "b.qd" + ":1: error: a.prb is made already, at " + dir / "a.qd" + ":1\n");
    EXPECT_FALSE(fs::exists(dir / "disk"));
}

TEST(QuadDiskCommands, DumpRefusesABrokenFile) {
    qc_test::TempDir dir;
    test_support::write_file(dir / "X", test_support::broken_record_files()[0].bytes);
    Ran run = quad_disk({"dump", dir / "X"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, dir / "X" +
                           ": error: the count 256 is above 255, the most records a file's table "
                           "holds: the tutor reads none of them\n");
}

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
        list.err.find("FILEFILE.qd:11: error: FILEFILE record 1: fractions.prb is not on the disk"),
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
        {"tTOPIC", "holds " + std::to_string(quad_disk::STEP_TEXT_COLUMNS) + " characters"},
        {"signs.prb", "holds " + std::to_string(quad_disk::LARGE_LINE_COLUMNS) + " columns"},
    };
    for (const auto& s : sources) {
        quad_disk({"new", dir / s.name});
        const std::string text = contents(dir / s.name + ".qd");
        EXPECT_NE(text.find(s.says), std::string::npos) << s.name << ":\n" << text;
    }
}

// build writes nothing that check would reject: the new files are checked with
// those of the folder they join, and the folder as the tutor's disk.
TEST(QuadDiskCommands, BuildRefusesADiskThatCheckRejects) {
    const std::string problem = "file p.prb problems\nproblem: 1 + 1\nanswer: = [2]\n";
    const std::string list = "file FILEFILE list\nname: p.prb\n";
    const struct {
        const char* what;
        std::string source;
        std::string folder_source;  // built into the folder first
        std::string message;        // empty: built
    } cases[] = {
        {"a comma", list + problem + "record\nproblem: 1, 2\nanswer: [2]\n", "",
         ":7: error: p.prb record 2: the large font cannot draw ','"},
        {"a list of a missing file", list, "",
         ":2: error: FILEFILE record 1: p.prb is not on the disk"},
        {"no FILEFILE", problem, "", "out: error: holds neither FILEFILE nor FAC.GCF"},
        {"the list joins its file", list, list + problem, ""},
        {"a faulty file joins a good list", problem + "record\nproblem: 9/3\nanswer: [3]\n",
         list + problem, ":5: error: p.prb record 2: the large font cannot draw '/'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        qc_test::TempDir dir;
        std::string source = dir.write("s.qd", c.source);
        std::string folder = dir.write("f.qd", c.folder_source);
        if (!c.folder_source.empty()) {
            ASSERT_EQ(quad_disk({"build", folder, "-o", dir / "out"}).status, 0);
        }
        std::string before = contents(dir / "out/p.prb");
        Ran run = quad_disk({"build", source, "-o", dir / "out"});
        if (c.message.empty()) {
            EXPECT_EQ(run.status, 0) << run.err;
            EXPECT_EQ(run.out, "wrote 1 file to " + dir / "out\n");
            continue;
        }
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(fs::exists(dir / "out"), !c.folder_source.empty());
        EXPECT_EQ(contents(dir / "out/p.prb"), before);
    }
}

// A link in the output folder is replaced by the file, never written through;
// new never writes through one either, not even a dangling one.
TEST(QuadDiskCommands, NothingIsWrittenThroughALink) {
    qc_test::TempDir dir;
    std::string source = dir.write(
        "s.qd", "file FILEFILE list\nname: p.prb\nfile p.prb problems\nproblem: 1\nanswer: [1]\n");
    std::string outside = dir.write("outside", "keep me");
    fs::create_directories(dir / "out");
    fs::create_symlink(outside, dir / "out/p.prb");
    fs::create_symlink(dir / "nowhere", dir / "out/FILEFILE");
    Ran run = quad_disk({"build", source, "-o", dir / "out"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(contents(outside), "keep me");
    EXPECT_FALSE(fs::exists(dir / "nowhere"));
    for (const char* name : {"p.prb", "FILEFILE"}) {
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir / ("out/" + std::string(name)))))
            << name;
    }
    EXPECT_EQ(quad_disk({"check", dir / "out"}).status, 0);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "out"), fs::directory_iterator()), 2);

    fs::create_symlink(dir / "nowhere", dir / "x.qd");
    Ran fresh = quad_disk({"new", dir / "x"});
    EXPECT_EQ(fresh.status, 1);
    EXPECT_EQ(fresh.err, dir / "x.qd: error: exists already; it is kept\n");
    EXPECT_FALSE(fs::exists(dir / "nowhere"));
}

// A teacher's draft with faults in two files: check lists them file by file, and
// in each file from its first line to its last, whichever rule found them.
TEST(QuadDiskCommands, CheckListsFaultsInTheOrderOfTheirLines) {
    qc_test::TempDir dir;
    std::string list = dir.write("FILEFILE.qd", "file FILEFILE list\nname: f.prb\n");
    // Capitals on line 2, a '/' on line 5, a line too wide on line 8, hints on 13.
    std::string problems =
        dir.write("f.qd",
                  "file f.prb problems\nproblem: Solve for X.\nanswer: [2]\n"
                  "record\nproblem: 1/2\nanswer: [1]\n"
                  "record\nproblem: xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\nanswer: [9]\n"
                  "record\nproblem: 3\nanswer: [3]\n"
                  "hint: a\nhint: b\nworked: c\nworked: d\n");
    Ran run = quad_disk({"check", problems, list});
    EXPECT_EQ(run.status, 1);
    std::vector<std::string> places;
    std::istringstream lines(run.err);
    for (std::string line; std::getline(lines, line);) {
        places.push_back(line.substr(0, line.find(": ")));
    }
    const std::vector<std::string> expected = {list + ":2",     problems + ":1", problems + ":2",
                                               problems + ":5", problems + ":8", problems + ":13"};
    EXPECT_EQ(places, expected) << run.err;
}

}  // namespace
