// SPDX-License-Identifier: GPL-3.0-or-later
// The reward at 20 correct answers: the man walks onto a pad, rises to the top
// of the sky and takes hold of the prize hanging there; then a banner with his
// name, "SUPER SCORE" and "100 #" pushes the whole picture down.
#include "rewards/finale.h"

#include <cstdint>

#include "device/screen.h"
#include "lesson/lesson_state.h"
#include "platform/pc.h"
#include "rewards/figure_frames.h"
#include "rewards/sprites.h"
#include "sound/speaker.h"
#include "sound/tunes.h"
#include "text/font.h"
#include "text/glyphs.h"
#include "text/math_text.h"
#include "text/measure.h"

namespace {

constexpr int FLOOR_ROW = 176;
constexpr int SKY_BOTTOM = FLOOR_ROW - 1;
constexpr int PAD_COLUMN = 17;
constexpr int START_ROW = FLOOR_ROW - 24;
constexpr int TOP_ROW = 8;
constexpr long GRIP_WAIT = 250;
constexpr int PANEL_ROWS = 36;
constexpr int FIRST_PANEL_GLYPH_ROW = 25;  // ten blank panel rows before the glyphs

constexpr char SUPER_SCORE[] = "SUPER SCORE";
constexpr char HUNDRED_PERCENT[] = "100 #";

void push_down() {
    scroll_down_one(0, SKY_BOTTOM, 0, 39);
}

void launch_animation() {
    // The prize: a block six pixels wide above a hollow frame ten pixels wide.
    fill_pattern(0, 2, 19, 19, 0xFC);
    fill_pattern(3, 3, 19, 19, 0xFF);
    fill_pattern(4, 5, 19, 19, 0x03);
    fill_pattern(6, 6, 19, 19, 0xFF);
    fill_pattern(3, 6, 18, 18, 0x03);

    for (int i = 0; i < PAD_COLUMN; ++i) {
        for (int j = 0; j < 3; ++j) {
            draw_sprite(FIGURE_FRAMES[j], START_ROW, i);
            speaker_click();
            pc::spin(pc::Loop::animation, FIGURE_FRAME_WAIT);
        }
    }
    draw_sprite(FIGURE_FRAMES[3], START_ROW, PAD_COLUMN);
    fill_rect(FLOOR_ROW, FLOOR_ROW + 3, PAD_COLUMN, PAD_COLUMN + 2, 2);
    for (int k = 1; k <= 6; ++k)
        speaker_noise(500, k);

    // Each step up wipes the row his feet leave; the rumble fades as he climbs.
    for (int r = START_ROW - 1; r >= TOP_ROW; --r) {
        draw_sprite(FIGURE_FRAMES[3], r, PAD_COLUMN);
        fill_rect(r + 24, r + 24, PAD_COLUMN, PAD_COLUMN + 2, 0);
        speaker_click();
        speaker_noise(100, static_cast<std::uint16_t>(r / 20 + 1));
    }
    for (int n = 3; n <= 9; ++n) {
        draw_sprite(FIGURE_FRAMES[n], TOP_ROW, PAD_COLUMN);
        speaker_click();
        speaker_noise(500, static_cast<std::uint16_t>(n));
    }
    // A short bar joins his hand to the prize.
    fill_pattern(7, 7, 19, 19, 0x0F);
    pc::spin(pc::Loop::animation, GRIP_WAIT);
}

void scroll_band(int count) {
    for (int i = 0; i < count; ++i) {
        push_down();
        fill_rect(0, 0, 0, 39, 1);
        speaker_click();
    }
}

// A panel of 36 rows enters from the top, black between colour-1 sides. The
// text is drawn one glyph row at a time on row 0, its bottom row first, so it
// ends upright when the panel is in.
void scroll_text_in(const char* text, int length, int column) {
    for (int g = FIRST_PANEL_GLYPH_ROW; g > FIRST_PANEL_GLYPH_ROW - PANEL_ROWS; --g) {
        push_down();
        fill_rect(0, 0, 0, 39, 0);
        fill_rect(0, 0, 0, 6, 1);
        fill_rect(0, 0, 33, 39, 1);
        if (g < 0 || g > 15)
            continue;
        for (int k = 0; k < length; ++k) {
            // A character without a large glyph (a comma, an apostrophe, a
            // byte beyond ASCII) stays blank but keeps its two columns.
            int ch = static_cast<unsigned char>(text[k]);
            if (ch < FIXED_BIT && in_large_alphabet(ch))
                draw_large_glyph(g, 1, ch, 0, column + large_text_width(text, k));
        }
        speaker_click();
    }
}

}  // namespace

void finale_animation(const char* name) {
    fill_pattern(0, SKY_BOTTOM, 0, 39, 0x00);
    fill_rect(FLOOR_ROW, 191, 0, 39, 1);
    launch_animation();
    for (int i = 0; i < 5; ++i) {
        push_down();
        fill_rect(0, 0, 0, 39, 2);
        speaker_click();
    }
    scroll_band(15);
    // The name is that of the lesson record, ten characters at most.
    int length = 0;
    while (length < static_cast<int>(sizeof lesson.student_name) - 1 && name[length] != '\0')
        ++length;
    scroll_text_in(name, length, 20 - large_text_width(name, length) / 2);
    scroll_text_in(SUPER_SCORE, 11, 9);
    scroll_text_in(HUNDRED_PERCENT, 5, 16);
    scroll_band(16);
    fill_rect(FLOOR_ROW, FLOOR_ROW + 3, PAD_COLUMN, PAD_COLUMN + 2, 1);
    play_tune(FINALE_TUNE, 48);
}
