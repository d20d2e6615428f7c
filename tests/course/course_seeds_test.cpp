// SPDX-License-Identifier: GPL-3.0-or-later
// The course of many seeds, as quad-disk generate compiles it and reads it back
// from its record files to check it as the bundled course is checked: every answer, hint
// and worked step, every factored answer fully factored, each pair of
// solutions typed in either order, no problem twice. The seeds are the same on
// every run; QC_COURSE_SEEDS=N starts them at N instead (the message of a
// fault names its seed, so any seed found can be made again).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "course-gen/course.h"
#include "quad-disk/course_disk.h"

namespace {

constexpr int SHARDS = 8;  // run side by side
constexpr int SEEDS_A_SHARD = 25;
constexpr std::uint64_t FIRST_SEED = 2;  // seed 1, the bundled course, has tests of its own

std::uint64_t first_seed() {
    const char* given = std::getenv("QC_COURSE_SEEDS");
    return given != nullptr && *given != '\0' ? std::strtoull(given, nullptr, 10) : FIRST_SEED;
}

class CourseSeeds : public testing::TestWithParam<int> {};

TEST_P(CourseSeeds, EveryCompiledDiskChecksOut) {
    const std::uint64_t from =
        first_seed() + static_cast<std::uint64_t>(GetParam()) * SEEDS_A_SHARD;
    for (std::uint64_t seed = from; seed < from + SEEDS_A_SHARD; ++seed) {
        std::vector<quad_disk::OutputFile> files;
        std::vector<quad_disk::Message> messages;
        EXPECT_TRUE(quad_disk::make_course_disk(seed, {}, files, messages)) << "seed " << seed;
        for (const quad_disk::Message& m : messages)
            ADD_FAILURE() << quad_disk::format_message(m);
        EXPECT_EQ(files.size(), static_cast<std::size_t>(4 * course::TOPIC_COUNT));
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, CourseSeeds, testing::Range(0, SHARDS));

}  // namespace
