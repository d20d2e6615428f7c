// SPDX-License-Identifier: GPL-3.0-or-later
// The files a run writes: one that cannot be written is said on standard error
// and ends the run with status 2 when it is known at start, 1 when later.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/pc.h"
#include "support/headless.h"
#include "support/process.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using qc_test::TempDir;

struct Refusal {
    std::vector<std::string> options;
    std::string said;  // a part of the message on standard error
};

void expect_refused_at_start(const std::vector<Refusal>& cases) {
    for (const Refusal& c : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(pc::testing::start(c.options), 2) << c.options[0] << " " << c.options[1];
        std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
    }
}

TEST(Outputs, AnOutputThatCannotBeMadeIsRefusedAtStart) {
    TempDir tmp;
    fs::create_directory(tmp / "folder");
    tmp.write("file", "");
    expect_refused_at_start({
        {{"--screen-text", tmp / "folder"}, "--screen-text: cannot write"},
        {{"--screen-text", tmp / "no/such/text"}, "--screen-text: cannot write"},
        {{"--trace", tmp / "folder"}, "--trace: cannot write"},
        {{"--wav", tmp / "no/such.wav"}, "--wav: cannot write"},
        {{"--screenshots", tmp / "file"}, "--screenshots: cannot make the folder"},
    });
}

TEST(Outputs, AWriteThatFailsLaterEndsTheRunWithStatusOne) {
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full here";
    TempDir tmp;
    for (const char* option : {"--screen-text", "--trace", "--wav"}) {
        // However the run ends: after the farewell, or with the keys used up.
        for (bool farewell : {true, false}) {
            testing::internal::CaptureStderr();
            int status = qc_test::run_headless({option, "/dev/full", "--keys", "x"}, [farewell] {
                pc::port_out(0x61, 3);
                pc::key_read();
                if (farewell)
                    pc::exit_program(0);
                pc::key_read();
            });
            std::string said = testing::internal::GetCapturedStderr();
            EXPECT_EQ(status, 1) << option;
            EXPECT_NE(said.find(std::string(option) +
                                ": cannot write '/dev/full': No space left on device"),
                      std::string::npos)
                << said;
            EXPECT_EQ(said.find("cannot write", said.find("cannot write") + 1), std::string::npos)
                << "said more than once: " << said;
        }
    }
}

// A screenshot is written as a report is: a link or a FIFO in its place is not
// written through, and the run ends with status 1 as for any picture lost.
TEST(Outputs, AScreenshotIsNeverWrittenThroughALink) {
    TempDir tmp;
    const std::string outside = tmp.write("outside.png", "precious");
    fs::create_directories(tmp / "shots");
    fs::create_symlink(outside, tmp / "shots/final.png");
    ASSERT_EQ(mkfifo((tmp / "shots/menu.png").c_str(), 0600), 0);
    for (const char* shot : {"final", "menu"}) {
        testing::internal::CaptureStderr();
        const std::string keys = std::string("<shot:") + shot + ">x";
        const int status =
            qc_test::run_headless({"--screenshots", tmp / "shots", "--keys", keys}, [] {
                pc::key_read();
                pc::exit_program(0);
            });
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, 1) << shot;
    }
    EXPECT_EQ(qc_test::contents(outside), "precious");
    EXPECT_TRUE(fs::is_symlink(tmp / "shots/final.png"));
}

}  // namespace
