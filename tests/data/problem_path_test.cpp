// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/problem_path.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "lesson/curriculum.h"
#include "lesson/lesson_state.h"

namespace {

// Checks how build_problem_path() turns the lesson globals into the text in problem_path. The
// fixture copies lesson and custom_file_name when it is built and puts them back when it is
// destroyed, so a test can overwrite them. path() fills in the lesson, runs the builder and
// returns its result. Topic 0 takes its file name from custom_file_name, so choose() has to come
// before path() there.
struct ProblemPath : testing::Test {
    LessonState saved_lesson = lesson;
    char saved_name[CUSTOM_NAME_SIZE];
    ProblemPath() { std::memcpy(saved_name, custom_file_name, sizeof saved_name); }
    ~ProblemPath() override {
        lesson = saved_lesson;
        std::memcpy(custom_file_name, saved_name, sizeof saved_name);
    }
    std::string path(const std::string& data_path, int mode, int topic) {
        std::snprintf(lesson.data_path, sizeof lesson.data_path, "%s", data_path.c_str());
        lesson.practice_mode = mode;
        lesson.topic_index = topic;
        // A leftover value makes a build that returns without touching problem_path show up as
        // "stale" instead of passing for an empty result.
        std::strcpy(problem_path, "stale");
        build_problem_path();
        return problem_path;
    }
    void choose(const char* name) {
        std::snprintf(custom_file_name, sizeof custom_file_name, "%s", name);
    }
};

TEST_F(ProblemPath, DataPathPrefixAndFileName) {
    ASSERT_STREQ(file_names[1], "SIGNED.ADD");
    EXPECT_EQ(path("A:\\", BUILD_YOUR_SKILL, 1), "A:\\LSIGNED.ADD");
    EXPECT_EQ(path("\\", SOLVE_IT, 1), "\\SIGNED.ADD");
    int fac = 0;
    while (fac < GLOBAL_TOPICS && std::strcmp(file_names[fac], "FAC.GCF") != 0) {
        ++fac;
    }
    ASSERT_LT(fac, GLOBAL_TOPICS);
    EXPECT_EQ(path("\\", BUILD_YOUR_SKILL, fac), "\\LFAC.GCF");
    choose("fract.prb");
    EXPECT_EQ(path("B:\\class\\", SOLVE_IT, 0), "B:\\class\\fract.prb");
}

// 79 characters fit; one more leaves a path that names no file.
TEST_F(ProblemPath, TooLongGivesAnEmptyPath) {
    // The 10 characters of SIGNED.ADD bring this prefix to 79, and the L that BUILD_YOUR_SKILL
    // puts before the name makes it 80.
    std::string prefix = "C:\\" + std::string(65, 'd') + "\\";  // 69 characters
    ASSERT_EQ(path(prefix, SOLVE_IT, 1), prefix + "SIGNED.ADD");
    EXPECT_EQ(path(prefix, BUILD_YOUR_SKILL, 1), "");
    choose(std::string(39, 'n').c_str());
    // 3 + 36 + 1 characters of prefix and 39 of name make 79; the next case has one more d.
    EXPECT_EQ(path("C:\\" + std::string(36, 'd') + "\\", SOLVE_IT, 0),
              "C:\\" + std::string(36, 'd') + "\\" + std::string(39, 'n'));
    EXPECT_EQ(path("C:\\" + std::string(37, 'd') + "\\", SOLVE_IT, 0), "");
}

TEST_F(ProblemPath, TeachersNameCannotLeaveTheDisk) {
    for (const char* name : {"..\\secret", "sub/x.prb", "C:x.prb", "a\\b", "x..y"}) {
        choose(name);
        EXPECT_EQ(path("\\", SOLVE_IT, 0), "") << name;
    }
    // Without its NUL the name is not taken either.
    std::memset(custom_file_name, 'n', sizeof custom_file_name);
    EXPECT_EQ(path("\\", SOLVE_IT, 0), "");
    EXPECT_EQ(path("\\", SOLVE_IT, GLOBAL_TOPICS), "");
}

}  // namespace
