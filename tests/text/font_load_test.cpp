// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the two font files from the current directory.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/machine/pc_testing.h"
#include "support/process.h"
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

// A file of another size loads as far as it goes and its buffer holds, the
// rest of the buffer zero: a FLOW.SET four bytes short leaves the last four
// rows of the glyph of code 127 blank.
TEST_F(FontLoad, AFileOfAnotherSizeLoadsAsFarAsItGoes) {
    const struct {
        int off;
        int loaded;  // bytes of the file in each buffer, at most its size
    } cases[] = {{-4, -4}, {1, 0}, {500, 0}, {-SMALL_FONT_BYTES, -SMALL_FONT_BYTES}};
    for (const auto& c : cases) {
        small_font[SMALL_FONT_BYTES - 1] = 1;
        write("FLOW.SET", std::size_t(SMALL_FONT_BYTES + c.off));
        write("LARGE.SET", std::size_t(LARGE_FONT_BYTES + c.off));
        testing::internal::CaptureStdout();
        load_fonts();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << c.off;
        const int small_end = SMALL_FONT_BYTES + c.loaded, large_end = LARGE_FONT_BYTES + c.loaded;
        for (int i = 0; i < SMALL_FONT_BYTES; ++i)
            ASSERT_EQ(small_font[i], i < small_end ? 0xA5 : 0) << c.off << " byte " << i;
        for (int i = 0; i < LARGE_FONT_BYTES; ++i)
            ASSERT_EQ(large_font[i], i < large_end ? 0xA5 : 0) << c.off << " byte " << i;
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

// The program run where a short FLOW.SET lies in the current folder takes the
// one beside it instead, says so once, and draws its text with it.
TEST_F(FontLoad, AShortFontHereGivesWayToTheOneBesideTheProgram) {
    write("FLOW.SET", SMALL_FONT_BYTES - 4);
    const pid_t pid =
        qc_test::spawn({std::string(QC_BUILD_DIR) + "/quad-crusher", "--backend", "headless",
                        "--keys", "<shot:name>", "--screen-text", dir_ / "screen.txt"},
                       {}, dir_ / "errors.txt");
    ASSERT_GE(pid, 0);
    EXPECT_EQ(qc_test::wait_status(pid), 3);  // the keys end at the name question
    const std::string errors = qc_test::contents(dir_ / "errors.txt");
    EXPECT_EQ(errors.rfind("quad-crusher: ./FLOW.SET is 1020 bytes, not 1024: took ", 0), 0u)
        << errors;
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    EXPECT_NE(qc_test::contents(dir_ / "screen.txt").find("65 2 Name: <Enter>"), std::string::npos);
}

}  // namespace
