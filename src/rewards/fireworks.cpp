// SPDX-License-Identifier: GPL-3.0-or-later
// The reward at 10 and 15 correct answers: a man walks up a hill under the
// stars, fires a rocket, and fireworks light the sky above the caption.
#include "rewards/fireworks.h"

#include <cstdint>

#include "device/screen.h"
#include "lesson/lesson_state.h"
#include "lesson/random.h"
#include "platform/pc.h"
#include "rewards/figure_frames.h"
#include "rewards/firework_burst.h"
#include "rewards/sprites.h"
#include "sound/jingles.h"
#include "sound/speaker.h"
#include "sound/tunes.h"
#include "text/draw_math.h"
#include "text/math_text.h"
#include "text/print.h"

namespace {

constexpr int STARS = 7;
constexpr int STAR_ROWS[STARS] = {20, 40, 60, 55, 30, 65, 63};
constexpr int STAR_COLS[STARS] = {10, 13, 8, 15, 5, 12, 19};
// A dot two pixels wide at positions 0..6 within a column.
constexpr std::uint8_t ROCKET_MASKS[7] = {0xC0, 0x60, 0x30, 0x18, 0x0C, 0x06, 0x03};

constexpr int FIGURE_ROW = 121;
constexpr int HILLTOP_COLUMN = 17;
constexpr long CLOSING_WAIT = 1000;

// The captions are marked fixed the first time they are shown, so that they
// are drawn as printed text rather than as answer blanks; they stay marked.
char fifteen_right[] = "15 RIGHT";
char nice_going[] = "NICE GOING";
char ten_right[] = "10 RIGHT";
char keep_it_up[] = "KEEP IT UP";

void draw_hill() {
    fill_pattern(0, 191, 0, 39, 0x00);
    for (int k = 0; k < STARS; ++k)
        fill_pattern(STAR_ROWS[k], STAR_ROWS[k], STAR_COLS[k], STAR_COLS[k], 0x03);
    fill_rect(145, 191, 0, 39, 1);
    // The slope: from column 20 on, the ground of column k begins at row k + 126.
    for (int i = 20; i <= 39; ++i)
        fill_pattern(i + 125, i + 125, i, 39, 0x00);
}

void walk_to_hilltop() {
    for (int i = 0; i < HILLTOP_COLUMN; ++i) {
        for (int j = 0; j < 3; ++j) {
            draw_sprite(FIGURE_FRAMES[j], FIGURE_ROW, i);
            pc::spin(pc::Loop::animation, FIGURE_FRAME_WAIT);
            speaker_click();
        }
    }
    // He turns to the viewer and raises his arm steeply to fire.
    for (int n = 3; n <= 8; ++n) {
        draw_sprite(FIGURE_FRAMES[n], FIGURE_ROW, HILLTOP_COLUMN);
        pc::spin(pc::Loop::animation, FIGURE_FRAME_WAIT);
    }
}

// The rocket climbs from beside his hand to the top of the sky, ever more
// slowly, whistling higher; its last dot stays where it burst.
void fly_rocket() {
    int previous_row = 120;
    int previous_x = 140;
    std::uint16_t divisor = 4000;
    for (int x = 140; x < 170; ++x, divisor -= 100) {
        int y = (170 - x) * (170 - x) / 9 + 20;
        fill_pattern(previous_row, previous_row + 1, previous_x / 7 - 1, previous_x / 7 + 1, 0x00);
        fill_pattern(y, y + 1, x / 7, x / 7, ROCKET_MASKS[x % 7]);
        play_tone(divisor, 1);
        previous_row = y;
        previous_x = x;
    }
}

void show_caption(int row, const char* text) {
    set_text_cursor(row, 20);
    draw_math_large(text);
}

}  // namespace

void firework_animation(int level) {
    bool fifteen = level != 0;
    char name[12];
    int n = 0;
    for (; n < static_cast<int>(sizeof lesson.student_name) && lesson.student_name[n] != '\0'; ++n)
        name[n] = lesson.student_name[n];
    name[n] = '\0';
    mark_fixed(name);
    mark_fixed(fifteen_right);
    mark_fixed(nice_going);
    mark_fixed(ten_right);
    mark_fixed(keep_it_up);

    draw_hill();
    walk_to_hilltop();
    int first_variant = draw_random() % 4;
    fly_rocket();
    firework_burst(21, 0, fifteen ? 2 : 1, first_variant);
    play_jingle();

    for (int burst = 0; burst < (fifteen ? 4 : 2); ++burst) {
        fill_pattern(0, 95, 20, 39, 0x00);
        int variant = draw_random() % 4;
        int size = draw_random() % 2 + 1;
        int row = draw_random() % 43;
        int column = draw_random() % 12 + 20;
        firework_burst(column, row, size, variant);
        play_jingle();
    }

    if (fifteen) {
        show_caption(60, fifteen_right);
        show_caption(80, nice_going);
        show_caption(100, name);
    } else {
        show_caption(80, ten_right);
        show_caption(100, keep_it_up);
    }
    play_tune(SHORT_TUNE, 10);
    pc::spin(pc::Loop::animation, CLOSING_WAIT);
}
