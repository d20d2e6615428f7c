// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewards/finale.h"

#include <gtest/gtest.h>

#include <cstring>

#include "animation_support.h"
#include "device/screen.h"
#include "lesson/lesson_state.h"
#include "rewards/figure_frames.h"
#include "rewards/sprites.h"
#include "support/headless.h"
#include "text/font.h"
#include "text/glyphs.h"
#include "text/measure.h"

namespace {

// A panel of the banner as it should end: black between colour-1 sides, the
// text's sixteen glyph rows after ten blank rows.
void draw_panel(int top, const char* text, int column) {
    fill_rect(top, top + 35, 0, 39, 0);
    fill_rect(top, top + 35, 0, 6, 1);
    fill_rect(top, top + 35, 33, 39, 1);
    for (int k = 0; text[k] != '\0'; ++k) {
        if (static_cast<unsigned char>(text[k]) < 0x80 && in_large_alphabet(text[k]))
            draw_large_glyph(0, 16, text[k], top + 10, column + large_text_width(text, k));
    }
}

// The last screen of the finale, built piece by piece.
void draw_final_screen(const char* name) {
    fill_rect(0, 15, 0, 39, 1);
    draw_panel(16, "100 #", 16);
    draw_panel(52, "SUPER SCORE", 9);
    draw_panel(88, name, 20 - large_text_width(name, int(std::strlen(name))) / 2);
    fill_rect(124, 138, 0, 39, 1);
    fill_rect(139, 143, 0, 39, 2);
    // Below: the prize and the man holding it, pushed down 144 rows onto the floor.
    fill_rect(144, 175, 0, 39, 0);
    fill_pattern(144, 146, 19, 19, 0xFC);
    fill_pattern(147, 147, 19, 19, 0xFF);
    fill_pattern(148, 149, 19, 19, 0x03);
    fill_pattern(150, 150, 19, 19, 0xFF);
    fill_pattern(147, 150, 18, 18, 0x03);
    fill_pattern(151, 151, 19, 19, 0x0F);
    for (int frame = 3; frame <= 9; ++frame)
        draw_sprite(FIGURE_FRAMES[frame], 152, 17);
    fill_rect(176, 191, 0, 39, 1);
}

TEST(FinaleAnimation, EndsWithTheBannerOverTheManHoldingThePrize) {
    for (const char* name : {"Demo", "", "O'Brien,Jo",
                             "Ren\xE9"
                             "e"}) {
        qc_test::run_headless({}, [&] {
            set_graphics_mode();
            qc_test::load_program_fonts();
            lesson.sound_on = 0;
            std::strcpy(lesson.student_name, name);
            finale_animation(lesson.student_name);
            const qc_test::Screen finale = qc_test::current_screen();
            set_graphics_mode();
            draw_final_screen(name);
            for (int row = 0; row < SCREEN_ROWS; ++row) {
                int at = row_offset(row);
                ASSERT_EQ(std::memcmp(finale.data() + at, pc::video_memory() + at, 80), 0)
                    << "name '" << name << "', row " << row;
            }
        });
    }
}

}  // namespace
