// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewards/fireworks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "animation_support.h"
#include "device/screen.h"
#include "lesson/lesson_state.h"
#include "lesson/random.h"
#include "rewards/burst_frames.h"
#include "rewards/firework_burst.h"
#include "rewards/sprites.h"
#include "support/headless.h"

namespace {

// Checks the fireworks by replaying the shared random generator: the expected bursts are drawn
// from a seed, then looked for in the recorded pauses of the animation. Other tests drive one
// burst directly and compare it with sprites drawn by hand, or hold it to rows 0 to 100 and
// columns 20 to 39. The last runs the animation twice and compares the final screens. Screen work
// happens inside run_headless, after set_graphics_mode.
struct Shown {
    int frame, row, column;
    bool operator==(const Shown&) const = default;
};

// Variants 0 and 1 take the odd column of a pair, 2 and 3 the even one: column 24 becomes 25 for
// variant 1 and stays 24 for variant 2.
int burst_column(int column, int variant) {
    return variant < 2 ? column | 1 : column & ~1;
}

// Size picks the frame list, so it must be 0 to 2; size 0 adds nothing.
void add_burst(std::vector<Shown>& shown, int column, int row, int size, int variant) {
    static const std::vector<int> frames[3] = {{}, {0, 5}, {0, 1, 2, 3, 4}};
    for (int f : frames[size])
        shown.push_back({f, row, burst_column(column, variant)});
}

// The bursts of the 10-correct scene as the shared generator places them;
// with sound on, each jingle draws one number between them.
std::vector<Shown> expected_bursts(std::uint32_t seed, bool sound_on) {
    seed_random(seed);
    std::vector<Shown> shown;
    // The first burst has a fixed place and size, and only its variant is drawn; it lands in
    // column 21 or 20.
    add_burst(shown, 21, 0, 1, draw_random() % 4);
    for (int burst = 0; burst < 2; ++burst) {
        if (sound_on)
            draw_random();
        // The draws stand in separate statements because their order decides the result: variant,
        // size 1 or 2, row 0 to 42, then column 20 to 31.
        int variant = draw_random() % 4;
        int size = draw_random() % 2 + 1;
        int row = draw_random() % 43;
        int column = draw_random() % 12 + 20;
        add_burst(shown, column, row, size, variant);
    }
    return shown;
}

void set_student(const char* name, int sound_on) {
    // Clearing the whole field and copying one byte less than its size keeps a terminator even
    // after a name that is too long.
    std::memset(lesson.student_name, 0, sizeof lesson.student_name);
    std::strncpy(lesson.student_name, name, sizeof lesson.student_name - 1);
    lesson.sound_on = sound_on;
}

TEST(FireworkAnimation, BurstsGoWhereTheSharedGeneratorSendsThem) {
    constexpr std::uint32_t SEED = 4242;
    // The jingles' draws move every later burst.
    ASSERT_NE(expected_bursts(SEED, false), expected_bursts(SEED, true));
    for (int sound_on : {0, 1}) {
        std::vector<Shown> expected = expected_bursts(SEED, sound_on);
        qc_test::run_headless({}, [&] {
            set_graphics_mode();
            qc_test::load_program_fonts();
            set_student("Ann", sound_on);
            // Seeding comes last before the animation, so its draws start from the same state as
            // those in expected_bursts.
            seed_random(SEED);
            std::vector<qc_test::Screen> pauses =
                qc_test::record_pauses([] { firework_animation(0); });
            // Each burst frame is on the screen for a pause of its own, in order.
            std::size_t next = 0;
            for (const qc_test::Screen& screen : pauses) {
                // Pauses that do not show the awaited frame are skipped, and one pause can match
                // one frame at most. The break after the last match also keeps next inside
                // expected.
                const Shown& s = expected[next];
                if (qc_test::shows_sprite(screen, BURST_FRAMES[s.frame], s.row, s.column) &&
                    ++next == expected.size())
                    break;
            }
            EXPECT_EQ(next, expected.size()) << "sound " << sound_on;
        });
    }
}

TEST(FireworkBurst, SizeOneFlaresAndDiesSizeTwoSpreadsFirst) {
    struct Case {
        int size;
        std::vector<int> frames;
    };
    for (const Case& c : {Case{1, {0, 5}}, Case{2, {0, 1, 2, 3, 4}}}) {
        qc_test::run_headless({}, [&] {
            set_graphics_mode();
            // The screen a person sees during each wait: one frame alone on black.
            std::vector<qc_test::Screen> expected;
            for (int f : c.frames) {
                // The burst below is asked for at column 24, and variant 1 moves it to 25, so the
                // frame is expected there.
                draw_sprite(BURST_FRAMES[f], 30, 25);
                expected.push_back(qc_test::current_screen());
                fill_rect(0, 100, 20, 39, 0);
            }
            std::vector<qc_test::Screen> shown;
            qc_test::watch_pauses(
                [&](const qc_test::Screen& now) {
                    if (now != qc_test::Screen{})  // the clearing fill may take a while too
                        shown.push_back(now);
                },
                [&] { firework_burst(24, 30, c.size, 1); });
            EXPECT_TRUE(shown == expected) << "size " << c.size;
            EXPECT_TRUE(qc_test::current_screen() == qc_test::Screen{});
        });
    }
}

TEST(FireworkBurst, EveryFrameStaysInTheArea) {
    // Over the whole range of the random draws, and the first burst at (21, 0).
    for (int variant = 0; variant < 4; ++variant) {
        for (int row = 0; row < 43; ++row) {
            for (int column = 20; column < 32; ++column) {
                for (int f = 0; f < 6; ++f) {
                    for (int first = 0; first < 2; ++first) {
                        int r = first ? 0 : row;
                        int c = burst_column(first ? 21 : column, variant);
                        // Each burst frame has a single run, so the first is enough. The tightest
                        // case is the run 8 cells wide and 47 rows high at offsets 1 and 8: from
                        // row 42 and column 31 it ends at row 96 and column 39.
                        const SpriteRun* run = BURST_FRAMES[f][0];
                        ASSERT_GE(r + run[3], 0);
                        ASSERT_LE(r + run[3] + run[1] - 1, 100);
                        ASSERT_GE(c + run[2], 20);
                        ASSERT_LE(c + run[2] + run[0] - 1, 39);
                    }
                }
            }
        }
    }
    // On the screen, at the corners of the range, nothing outside the area changes
    // and the area is black afterwards.
    qc_test::run_headless({}, [] {
        set_graphics_mode();
        fill_rect(0, 199, 0, 39, 2);
        fill_rect(0, 100, 20, 39, 0);
        const qc_test::Screen before = qc_test::current_screen();
        auto outside_unchanged = [&](const qc_test::Screen& now) {
            for (int row = 0; row < SCREEN_ROWS; ++row) {
                int at = row_offset(row);
                // Down to row 100 only columns 0 to 19 lie outside the area, which is 40 bytes at
                // two per cell; below that the full 80 bytes must match.
                int bytes = row <= 100 ? 40 : 80;
                if (std::memcmp(now.data() + at, before.data() + at, bytes) != 0)
                    return false;
            }
            return true;
        };
        for (int variant = 0; variant < 4; ++variant) {
            for (int row : {0, 42}) {
                for (int column : {20, 31}) {
                    for (int size : {1, 2}) {
                        qc_test::watch_pauses(
                            [&](const qc_test::Screen& now) {
                                EXPECT_TRUE(outside_unchanged(now))
                                    << variant << " " << row << " " << column << " " << size;
                            },
                            [&] { firework_burst(column, row, size, variant); });
                        // Stopping on a difference matters because the next burst relies on
                        // starting from this same screen.
                        ASSERT_TRUE(qc_test::current_screen() == before);
                    }
                }
            }
        }
    });
}

TEST(FireworkAnimation, CaptionsComeOutTheSameEveryTime) {
    struct Case {
        const char* name;
        bool name_line;
    };
    for (const Case& c : {Case{"Ann", true}, Case{"", false}}) {
        qc_test::run_headless({}, [&] {
            set_graphics_mode();
            qc_test::load_program_fonts();
            set_student(c.name, 0);
            firework_animation(1);
            const qc_test::Screen first = qc_test::current_screen();
            // The generator is not seeded again and the screen is not cleared here, so neither new
            // bursts nor leftovers may alter the final picture.
            firework_animation(1);
            EXPECT_TRUE(qc_test::current_screen() == first) << c.name;
            bool drawn = false;
            for (int row = 100; row < 116; ++row)
                for (int col = 20; col < 40; ++col)
                    drawn = drawn || get_cell(row, col) != 0;
            EXPECT_EQ(drawn, c.name_line) << c.name;
            // The name is drawn from a marked copy; the record keeps its own.
            EXPECT_STREQ(lesson.student_name, c.name);
        });
    }
}

}  // namespace
