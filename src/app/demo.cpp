// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/demo.h"

#include <cstring>

#include "device/screen.h"
#include "lesson/lesson_state.h"
#include "lesson/random.h"
#include "platform/pc.h"
#include "platform/run.h"
#include "rewards/finale.h"
#include "rewards/fireworks.h"
#include "sound/jingles.h"
#include "sound/tunes.h"
#include "text/font.h"
#include "text/print.h"

namespace {

// Plays one piece by name, without the start-up dialog. run_demo first sets up what that dialog's
// path would have: screen, fonts, random seed, sound and student name. It then runs the matching
// piece to its end and exits.
constexpr char DEMO_STUDENT[] = "Demo";
constexpr long PAUSE_BETWEEN_JINGLES = 30000;

void play_jingles() {
    print_at(96, 16, "Jingles");
    for (int r = 0; r < 4; ++r) {
        play_jingle_number(r);
        // Keeps the jingles apart; the wait follows the last one too.
        pc::spin(pc::Loop::animation, PAUSE_BETWEEN_JINGLES);
    }
}

void play_tunes() {
    print_at(96, 17, "Tunes");
    play_tune(SHORT_TUNE, 10);
    pc::spin(pc::Loop::animation, PAUSE_BETWEEN_JINGLES);
    play_tune(FINALE_TUNE, 48);
}

}  // namespace

void run_demo(const char* name) {
    set_graphics_mode();
    load_fonts();
    seed_random(run::random_seed(START_SEED));
    lesson.sound_on = 1;
    // sizeof counts the closing NUL, so the check and the copy both cover it: 5 bytes for "Demo".
    static_assert(sizeof DEMO_STUDENT <= sizeof lesson.student_name);
    std::memcpy(lesson.student_name, DEMO_STUDENT, sizeof DEMO_STUDENT);

    if (std::strcmp(name, "fireworks0") == 0)
        firework_animation(0);
    else if (std::strcmp(name, "fireworks1") == 0)
        firework_animation(1);
    else if (std::strcmp(name, "finale") == 0)
        finale_animation(lesson.student_name);
    else if (std::strcmp(name, "jingles") == 0)
        play_jingles();
    else if (std::strcmp(name, "tunes") == 0)
        play_tunes();
    else
        pc::exit_program(2);
    // Reached only after a known piece, since exit_program(2) does not return.
    pc::exit_program(0);
}
