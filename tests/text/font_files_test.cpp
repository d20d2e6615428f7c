// SPDX-License-Identifier: GPL-3.0-or-later
// The committed font files, drawn through the program's own glyph code: every
// glyph there and distinct, and a picture of them all for a person to judge
// (font-sheet.png in the build folder).
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "device/screen_fixture.h"
#include "platform/harness/png_file.h"
#include "platform/harness/screen_reader.h"
#include "text/draw_math.h"
#include "text/font.h"
#include "text/glyphs.h"
#include "text/math_text.h"
#include "text/print.h"

namespace {

// Checks the shipped fonts both as bytes and as drawn. SetUp loads them into small_font and
// large_font, the arrays the drawing code reads, before each test. The small glyphs are compared
// with each other and read back from the screen, the large ones are tested for ink by column, and
// the last test lays everything out on one picture.
class FontFiles : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        read(QC_SOURCE_DIR "/fonts/FLOW.SET", small_font, SMALL_FONT_BYTES);
        read(QC_SOURCE_DIR "/fonts/LARGE.SET", large_font, LARGE_FONT_BYTES);
    }
    static void read(const char* path, std::uint8_t* font, int size) {
        std::ifstream in(path, std::ios::binary);
        in.read(reinterpret_cast<char*>(font), size);
        // A failed ASSERT leaves only this helper, so SetUp still tries the other font; the test
        // body is then skipped.
        ASSERT_EQ(in.gcount(), size) << path;
    }
};

TEST_F(FontFiles, SmallGlyphsAreDistinctAndReadBack) {
    std::set<std::vector<std::uint8_t>> seen;
    for (int c = 32; c < 127; ++c) {
        // Equal glyphs collapse into one entry, so 95 entries mean that all codes from 32 to 126
        // differ.
        seen.insert({small_font + 8 * c, small_font + 8 * c + 8});
    }
    EXPECT_EQ(seen.size(), 95u);
    std::string all;
    for (int c = 32; c < 127; ++c) {
        all += char(c);
    }
    // One row holds 40 characters, so only ' ' to 'G' are read back.
    print_at(10, 0, all.substr(0, 40).c_str());
    const pc::ScreenReader reader(small_font);
    EXPECT_EQ(reader.text_at(pc::video_memory(), 10, 0, 40), all.substr(0, 40));
}

TEST_F(FontFiles, LargeGlyphsAreInkedAndNarrowOnesStayInTheirColumn) {
    for (int i = 0; LARGE_ALPHABET[i]; ++i) {
        const char ch = LARGE_ALPHABET[i];
        int left = 0, right = 0;
        for (int r = 0; r < 16; ++r) {
            // ORs the 16 rows together, so a half is 0 only when no row has ink in it.
            right |= large_font[32 * i + 2 * r];
            left |= large_font[32 * i + 2 * r + 1];
        }
        // Holds both ways: the space must be empty and every other glyph must not be.
        EXPECT_EQ(left == 0 && right == 0, ch == ' ') << ch;
        if (is_narrow_glyph(ch)) {
            EXPECT_EQ(right, 0) << ch;
        }
    }
}

TEST_F(FontFiles, SheetOfEveryGlyph) {
    fill_rect(0, 1, 0, 39, 2);
    fill_rect(198, 199, 0, 39, 2);
    for (int c = 0; c < 128; ++c) {
        // Lines of 32 codes, 10 pixel rows apart: code 65 goes to row 26, column 5.
        draw_small_glyph(c, 6 + 10 * (c / 32), 4 + c % 32);
    }
    for (int i = 0; LARGE_ALPHABET[i]; ++i) {
        // Twenty glyphs of two columns fill a line: number 21 goes to row 64, column 2.
        draw_large_glyph(0, 16, LARGE_ALPHABET[i], 44 + 20 * (i / 20), 2 * (i % 20));
    }
    std::string problem = "3x\0012\2+\3x+1\0042\5=y";
    mark_fixed(problem.data());
    set_text_cursor(140, 2);
    draw_math_large(problem.c_str());
    set_text_cursor(140, 24);
    draw_math_large("x+7=12");  // blanks
    set_text_cursor(164, 2);
    // The last two bytes are 'a' and 'b' with bit 7 set, which puts inverse glyphs on the sheet.
    draw_math_small("Step 2: \3x\4y\5 x\0012\2 = \xE1\xE2");
    print_at(184, 2, "Type your answer, then press Enter.");
    EXPECT_TRUE(pc::save_png(QC_BUILD_DIR "/font-sheet.png", pc::video_memory()));
}

}  // namespace
