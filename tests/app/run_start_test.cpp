// SPDX-License-Identifier: GPL-3.0-or-later
// Each run starts as the program loads: the random generator at the program's
// seed or where --seed says, and nothing left over from a run before it in the
// same process.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/demo.h"
#include "lesson/random.h"
#include "support/headless.h"
#include "support/process.h"

namespace {

// The next draw of a generator that starts at seed.
int first_draw(std::uint32_t seed) {
    seed_random(seed);
    return draw_random();
}

class RunStart : public AppTest {};

TEST_F(RunStart, TheGeneratorStartsWhereTheOptionsSay) {
    struct Case {
        std::vector<std::string> options;
        std::uint32_t seed;
    };
    const Case cases[] = {
        {{}, START_SEED},
        {{"--seed", "4242"}, 4242},
        {{"--seed=0"}, 0},
        {{"--seed", "4294967295"}, 4294967295u},
    };
    for (const Case& c : cases) {
        const std::string label = c.options.empty() ? "no --seed" : c.options.back();
        qc_test::lesson_at_load();
        // The program's dialog takes no draw: the script ends at the name question.
        seed_random(1);
        EXPECT_EQ(run_program("A", c.options), 3) << label;
        const int after_program = draw_random();
        EXPECT_EQ(after_program, first_draw(c.seed)) << "program, " << label;

        // Nor do the jingles played in turn.
        seed_random(1);
        EXPECT_EQ(qc_test::run_headless(c.options, [] { run_demo("jingles"); }), 0) << label;
        const int after_demo = draw_random();
        EXPECT_EQ(after_demo, first_draw(c.seed)) << "demo, " << label;
    }
}

TEST_F(RunStart, ARunAgainSoundsTheSame) {
    // The finale's noise comes from a generator of its own, kept from burst to burst.
    std::string sound[2];
    for (std::string& wav : sound) {
        qc_test::lesson_at_load();
        const std::string path = disk / "finale.wav";
        EXPECT_EQ(qc_test::run_headless({"--wav", path}, [] { run_demo("finale"); }), 0);
        wav = qc_test::contents(path);
    }
    ASSERT_FALSE(sound[0].empty());
    EXPECT_TRUE(sound[0] == sound[1]);
}

}  // namespace
