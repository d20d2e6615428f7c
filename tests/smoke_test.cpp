// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "lesson/number_text.h"
#include "lesson/random.h"

// Checks signed integers turned into decimal text, down to the lowest int, and the first number
// drawn from the start seed.
TEST(NumberText, PlainSignedDecimal) {
    const struct {
        int value;
        const char* text;
    } cases[] = {{0, "0"}, {12, "12"}, {-1, "-1"}, {-2147483647 - 1, "-2147483648"}};
    for (const auto& c : cases) {
        // Twelve bytes just hold the longest case: eleven characters plus the terminator.
        char buffer[12];
        int_to_text(c.value, buffer);
        EXPECT_STREQ(buffer, c.text) << c.value;
    }
}

TEST(Random, TheStartSeedStartsTheKnownSequence) {
    seed_random(START_SEED);
    // state 17 * 214013 + 2531011 = 6169232, bits 16..30 give 94
    EXPECT_EQ(draw_random(), 94);
}
