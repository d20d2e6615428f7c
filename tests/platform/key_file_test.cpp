// SPDX-License-Identifier: GPL-3.0-or-later
// The key file of --keys-file: a regular file of bounded size, or refused at
// start with status 2 (a folder reads as nothing, a FIFO blocks, /dev/zero
// never ends).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/harness/key_script.h"
#include "platform/machine/pc_testing.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using qc_test::TempDir;

TEST(KeyFile, OnlyARegularFileOfBoundedSizeIsAKeyFile) {
    TempDir tmp;
    fs::create_directory(tmp / "folder");
    ASSERT_EQ(mkfifo((tmp / "fifo").c_str(), 0600), 0);
    // A sparse file: one byte too many, without writing a megabyte.
    tmp.write("huge", "");
    fs::resize_file(tmp / "huge", pc::MAX_KEY_FILE_BYTES + 1);
    const struct {
        std::string path, said;
    } refused[] = {
        {tmp / "folder", "is a folder"},         {"/dev/zero", "'/dev/zero' is not a regular file"},
        {tmp / "fifo", "is not a regular file"}, {tmp / "huge", "is larger than 1048576 bytes"},
        {tmp / "missing", "No such file"},
    };
    for (const auto& c : refused) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(pc::testing::start({"--keys-file", c.path}), 2) << c.path;
        std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("--keys-file: "), std::string::npos) << said;
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
    }

    tmp.write("keys", std::string(pc::MAX_KEY_FILE_BYTES - 2, 'x') + "\n");
    std::string script, error;
    EXPECT_TRUE(pc::read_key_file(tmp / "keys", script, error)) << error;
    EXPECT_EQ(script.size(), pc::MAX_KEY_FILE_BYTES - 1);
}

}  // namespace
