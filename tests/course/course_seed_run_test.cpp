// SPDX-License-Identifier: GPL-3.0-or-later
// The tutor on the course of a seed: made at start into the user's cache, the
// problems those of quad-disk generate for that seed, and the report and its
// scores.csv line naming the seed with the topic.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "course-gen/course.h"
#include "quad-disk/course_disk.h"
#include "support/process.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t SEED = 11;
constexpr int FAC_POL = 13;

TEST(CourseSeedRun, TheTutorRunsOnTheCourseOfTheSeedAndNamesIt) {
    qc_test::TempDir dir;
    const course::Course made = course::make_course(SEED);
    const course::Problem& first = made.topics[FAC_POL - 1].solve.front();
    // Factoring, Factor Polynomials, Solve It from problem 1: its answer, then
    // the score screen's report, and the menu, where the run's line is added.
    const std::string keys =
        "Ann<Enter>1/1<Enter>n<Enter>n<Enter>3<Enter>2<Enter>3<Enter>1<Enter>" +
        first.answers[0].typing + "<Enter><wait:3000><Esc><wait:2000>p<Enter><wait:3000><Esc>";
    const pid_t pid = qc_test::spawn(
        {QC_BUILD_DIR "/quad-crusher", "--backend", "headless", "--course-seed",
         std::to_string(SEED), "--keys", keys, "--printer", dir / "reports", "--screenshots",
         dir / "shots", "--frames", "100", "--screen-text", dir / "screen.txt"},
        {"XDG_CACHE_HOME=" + dir / "cache"}, dir / "errors.txt");
    ASSERT_GT(pid, 0);
    EXPECT_EQ(qc_test::wait_status(pid), 3) << qc_test::contents(dir / "errors.txt");

    // The praise shows for a while after Enter, in the frames saved meanwhile.
    const std::string screen = qc_test::contents(dir / "screen.txt");
    EXPECT_NE(screen.find("183 12 Congratulations!"), std::string::npos) << screen;

    // The cache holds the disk quad-disk generate makes for the seed, and only it.
    std::vector<quad_disk::OutputFile> files;
    std::vector<quad_disk::Message> messages;
    ASSERT_TRUE(quad_disk::make_course_disk(SEED, {}, files, messages));
    const std::string cached = dir / ("cache/quad-crusher/course-" + std::to_string(SEED));
    for (const quad_disk::OutputFile& f : files)
        EXPECT_EQ(qc_test::contents(cached + "/" + f.name), f.bytes) << f.name;
    EXPECT_EQ(static_cast<std::size_t>(
                  std::distance(fs::directory_iterator(cached), fs::directory_iterator())),
              files.size());

    const std::string named = "Factor Polynomials, course " + std::to_string(SEED);
    EXPECT_NE(qc_test::contents(dir / "reports/report-0001.txt").find("FILE: " + named),
              std::string::npos);
    EXPECT_NE(qc_test::contents(dir / "reports/scores.csv").find("\"" + named + "\",1,1,1,1,100"),
              std::string::npos)
        << qc_test::contents(dir / "reports/scores.csv");
}

TEST(CourseSeedRun, ACacheThatCannotBeMadeIsSaidAndNothingRuns) {
    qc_test::TempDir dir;
    const std::string blocked = dir.write("cache", "a file where the cache folder goes");
    const pid_t pid = qc_test::spawn(
        {QC_BUILD_DIR "/quad-crusher", "--backend", "headless", "--course-seed", "5", "--keys", ""},
        {"XDG_CACHE_HOME=" + blocked}, dir / "errors.txt");
    ASSERT_GT(pid, 0);
    EXPECT_EQ(qc_test::wait_status(pid), 1);
    EXPECT_NE(qc_test::contents(dir / "errors.txt").find("the course of seed 5 could not be made"),
              std::string::npos)
        << qc_test::contents(dir / "errors.txt");
}

}  // namespace
