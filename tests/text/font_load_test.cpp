// Loading the two font files from the current directory.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/pc_testing.h"
#include "text/font.h"

namespace {

namespace fs = std::filesystem;

class FontLoad : public ::testing::Test {
  protected:
    void SetUp() override {
        home_ = fs::current_path();
        dir_ = fs::temp_directory_path() / ("qc-fonts-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        fs::current_path(dir_);
        ASSERT_EQ(pc::testing::start({}), -1);
    }
    void TearDown() override {
        fs::current_path(home_);
        fs::remove_all(dir_);
    }
    void write(const char* name, std::size_t size) {
        std::ofstream(dir_ / name, std::ios::binary)
            .write(std::string(size, '\xA5').data(), std::streamsize(size));
    }

    fs::path home_, dir_;
};

TEST_F(FontLoad, ShortFileLeavesTheRestZeroLongFileIsCut) {
    write("FLOW.SET", SMALL_FONT_BYTES - 4);
    write("large.set", LARGE_FONT_BYTES + 100);  // names match without regard to case
    testing::internal::CaptureStdout();
    load_fonts();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(std::vector<std::uint8_t>(small_font, small_font + SMALL_FONT_BYTES - 4),
              std::vector<std::uint8_t>(SMALL_FONT_BYTES - 4, 0xA5));
    for (int i = SMALL_FONT_BYTES - 4; i < SMALL_FONT_BYTES; ++i) {
        EXPECT_EQ(small_font[i], 0) << i;  // the last four rows of glyph 127
    }
    EXPECT_EQ(large_font[LARGE_FONT_BYTES - 1], 0xA5);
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
