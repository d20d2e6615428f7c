// SPDX-License-Identifier: GPL-3.0-or-later
// The commands as a teacher runs them: build, check, dump, new and their help
// (the starting sources new writes are tested on their own).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/host/score_file.h"
#include "support/process.h"
#include "support/record_writer.h"
#include "support/temp_dir.h"
#include "tools/quad_disk_run.h"

namespace {

namespace fs = std::filesystem;

using qc_test::contents;
using qc_test::quad_disk;
using qc_test::Ran;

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
    EXPECT_EQ(quad_disk({"--version"}).out, std::string("quad-disk ") + QC_VERSION + "\n");
    EXPECT_EQ(quad_disk({}).status, 2);
}

// A command given wrongly says what is wrong in one line and where help is,
// rather than the whole of the help.
TEST(QuadDiskCommands, AMistakeIsOneLineAndAPointerToHelp) {
    const struct {
        std::vector<std::string> args;
        const char* said;
    } cases[] = {
        {{"burn"}, "quad-disk: unknown command burn\nTry 'quad-disk --help'.\n"},
        {{"build", "x.qd"}, "quad-disk build: no -o DIR\nTry 'quad-disk build --help'.\n"},
        {{"build", "-o", "d"}, "quad-disk build: no SOURCE\nTry 'quad-disk build --help'.\n"},
        {{"dump"}, "quad-disk dump: no FILE\nTry 'quad-disk dump --help'.\n"},
        {{"dump", "F", "--kind", "poems"},
         "quad-disk dump: --kind takes problems, steps, examples or list\n"
         "Try 'quad-disk dump --help'.\n"},
        {{"check"}, "quad-disk check: no DIR or FILE\nTry 'quad-disk check --help'.\n"},
        {{"new", "x.prb", "--kind"},
         "quad-disk new: --kind takes problems, steps, examples or list\n"
         "Try 'quad-disk new --help'.\n"},
    };
    for (const auto& c : cases) {
        Ran run = quad_disk(c.args);
        EXPECT_EQ(run.status, 2) << c.said;
        EXPECT_EQ(run.err, c.said);
        EXPECT_EQ(run.out, "");
    }
}

// Output that does not reach its file (here a full disk) fails the command,
// and standard error says why.
TEST(QuadDiskCommands, OutputThatCannotBeWrittenFails) {
    qc_test::TempDir dir;
    const std::string tool = std::string(QC_BUILD_DIR) + "/quad-disk";
    const std::string file = std::string(QC_BUILD_DIR) + "/disk/SIGNED.ADD";
    const std::vector<std::string> commands = {"--help", "--version", "check --help",
                                               "dump " + file, "new " + (dir / "x.prb")};
    for (const std::string& args : commands) {
        const std::string command =
            tool + " " + args + " >/dev/full 2>" + (dir / "err") + "; test $? -eq 1";
        EXPECT_EQ(std::system(command.c_str()), 0) << args;
        EXPECT_EQ(contents(dir / "err"),
                  "quad-disk: error: standard output: No space left on device\n")
            << args;
    }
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

// The first example of docs/source-format.md, saved under the name it is given and
// run through the quad-disk commands shown under it, builds and checks clean.
TEST(QuadDiskCommands, TheFormatsFirstExampleBuildsAndChecksClean) {
    const std::string doc = contents(std::string(QC_SOURCE_DIR) + "/docs/source-format.md");
    const std::size_t at = doc.find("## A first example");
    ASSERT_NE(at, std::string::npos);
    std::vector<std::string> blocks;  // the first two code blocks there: source and commands
    for (std::size_t from = at; blocks.size() < 2;) {
        const std::size_t open = doc.find("```\n", from);
        ASSERT_NE(open, std::string::npos);
        const std::size_t close = doc.find("```\n", open + 4);
        ASSERT_NE(close, std::string::npos);
        blocks.push_back(doc.substr(open + 4, close - open - 4));
        from = close + 4;
    }
    const std::size_t name_at = doc.find("Put this in `", at) + 13;
    const std::string name = doc.substr(name_at, doc.find('`', name_at) - name_at);
    qc_test::TempDir dir;
    std::ofstream(dir / name) << blocks[0];
    std::istringstream commands(blocks[1]);
    int run_commands = 0;
    for (std::string line; std::getline(commands, line);) {
        std::istringstream words(line);
        std::string word;
        words >> word;
        if (word != "quad-disk")
            continue;
        std::vector<std::string> args;
        while (words >> word)
            args.push_back(args.empty() || word[0] == '-' ? word : dir / word);
        Ran run = quad_disk(args);
        EXPECT_EQ(run.status, 0) << line << "\n" << run.err;
        EXPECT_EQ(run.err, "") << line;
        if (args[0] == "check") {
            EXPECT_EQ(run.out, "") << line;
        }
        ++run_commands;
    }
    EXPECT_EQ(run_commands, 2);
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

// A FIFO (or a device) where a file goes, itself or at the end of a link as
// /dev/stdout is, is refused and left standing: a page renamed over /dev/null by
// root would take the device from every program.
TEST(QuadDiskCommands, NoFifoOrDeviceIsReplaced) {
    qc_test::TempDir dir;
    std::string source = dir.write(
        "s.qd", "file FILEFILE list\nname: p.prb\nfile p.prb problems\nproblem: 1\nanswer: [1]\n");
    dir.write("class/scores.csv",
              pc::score_header() + pc::score_csv_line({"Ann", "1/5", "Add", 1, 5, 5, 4, 80, "2"}));
    fs::create_directories(dir / "out");
    ASSERT_EQ(::mkfifo((dir / "out/p.prb").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    fs::create_symlink(dir / "fifo", dir / "page.html");
    const struct {
        std::vector<std::string> args;
        std::string at;
    } cases[] = {
        {{"build", source, "-o", dir / "out"}, dir / "out/p.prb"},
        {{"scores", "--html", dir / "out/p.prb", dir / "class"}, dir / "out/p.prb"},
        {{"scores", "--html", dir / "page.html", dir / "class"}, dir / "page.html"},
    };
    for (const auto& c : cases) {
        Ran run = quad_disk(c.args);
        EXPECT_EQ(run.status, 1) << c.at;
        EXPECT_NE(run.err.find(c.at + ": error: not a regular file (a device, a FIFO or a "
                                      "socket), so it is not replaced\n"),
                  std::string::npos)
            << run.err;
    }
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(dir / "out/p.prb")));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir / "page.html")));
    EXPECT_FALSE(fs::exists(dir / "out/FILEFILE"));  // nothing written on the error
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 5);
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
