// Where the lesson's random generator starts: at the program's seed, or where
// --seed says, for the whole program and for a piece played on its own alike.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/demo.h"
#include "app/start_up.h"
#include "lesson/random.h"
#include "support/headless.h"

namespace {

// The next draw of a generator that starts at seed.
int first_draw(std::uint32_t seed) {
    seed_random(seed);
    return draw_random();
}

class RandomSeed : public AppTest {};

TEST_F(RandomSeed, TheRunStartsTheGeneratorWhereItsOptionsSay) {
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
        reset_program_state();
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

}  // namespace
