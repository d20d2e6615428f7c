// The commands as a teacher runs them: build, check, dump, new and their help.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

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
    EXPECT_EQ(run.out + run.err, "");
    std::vector<std::string> check_sources = {"check"};
    check_sources.insert(check_sources.end(), build.begin() + 1, build.end() - 2);
    Ran sources = quad_disk(check_sources);
    EXPECT_EQ(sources.out + sources.err, "");
    for (const auto& entry : fs::directory_iterator(dir / "disk")) {
        std::string name = entry.path().filename().string();
        Ran dump = quad_disk({"dump", entry.path().string()});
        ASSERT_EQ(dump.status, 0) << dump.err;
        std::ofstream(dir / (name + ".qd")) << dump.out;
        ASSERT_EQ(quad_disk({"build", dir / (name + ".qd"), "-o", dir / "again"}).status, 0);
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
    EXPECT_EQ(run.err, dir / "X" + ": error: the count 256 is above 255\n");
}

// Each starting source builds, and checks without errors beside its partners.
TEST(QuadDiskCommands, NewSourcesBuildAndCheck) {
    qc_test::TempDir dir;
    for (const char* name : {"start.prb", "FILEFILE", "tTOPIC", "eTOPIC"}) {
        ASSERT_EQ(quad_disk({"new", dir / name}).status, 0) << name;
    }
    EXPECT_EQ(quad_disk({"new", dir / "start.prb"}).status, 1);  // kept, not overwritten
    ASSERT_EQ(quad_disk({"build", dir / "start.prb.qd", dir / "tTOPIC.qd", dir / "eTOPIC.qd", "-o",
                         dir / "disk"})
                  .status,
              0);
    Ran run = quad_disk({"check", dir / "disk"});
    EXPECT_EQ(run.status, 0) << run.err;
    Ran list = quad_disk({"check", dir / "FILEFILE.qd"});  // names files it has not got
    EXPECT_NE(
        list.err.find("FILEFILE.qd:9: error: FILEFILE record 1: fractions.prb is not on the disk"),
        std::string::npos)
        << list.err;
}

}  // namespace
