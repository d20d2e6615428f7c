// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the two font files from the current directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/machine/pc_testing.h"
#include "support/scoped.h"
#include "support/temp_dir.h"
#include "text/font.h"

namespace {

namespace fs = std::filesystem;

class FontLoad : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(pc::testing::start({}), -1); }
    void write(const char* name, std::size_t size) {
        std::ofstream(dir_ / name, std::ios::binary)
            .write(std::string(size, '\xA5').data(), std::streamsize(size));
    }

    qc_test::TempDir tmp_;
    fs::path dir_ = tmp_.path();
    qc_test::InFolder in_dir_{dir_};
};

TEST_F(FontLoad, FilesOfTheirSizeLoadWhateverTheCaseOfTheirNames) {
    write("FLOW.SET", SMALL_FONT_BYTES);
    write("large.set", LARGE_FONT_BYTES);
    testing::internal::CaptureStdout();
    load_fonts();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(small_font[SMALL_FONT_BYTES - 1], 0xA5);
    EXPECT_EQ(large_font[LARGE_FONT_BYTES - 1], 0xA5);
}

// A file of another size is no font of the program: it is refused as a
// missing one is, and leaves a blank font rather than half a glyph set.
TEST_F(FontLoad, AFileOfAnotherSizeCountsAsMissing) {
    for (int off : {-4, 1, -SMALL_FONT_BYTES}) {
        write("FLOW.SET", std::size_t(SMALL_FONT_BYTES + off));
        write("LARGE.SET", std::size_t(LARGE_FONT_BYTES + off));
        testing::internal::CaptureStdout();
        load_fonts();
        EXPECT_EQ(testing::internal::GetCapturedStdout(),
                  "err: couldn't open FLOW.SET\nerr: couldn't open LARGE FONT\n")
            << off;
        EXPECT_EQ(small_font[0], 0) << off;
        EXPECT_EQ(large_font[0], 0) << off;
    }
}

TEST_F(FontLoad, MissingFilesSayWhichAndLeaveBlankFonts) {
    small_font[8] = 1;
    large_font[8] = 1;
    testing::internal::CaptureStdout();
    load_fonts();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "err: couldn't open FLOW.SET\nerr: couldn't open LARGE FONT\n");
    EXPECT_EQ(small_font[8], 0);
    EXPECT_EQ(large_font[8], 0);
}

}  // namespace
