// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/study_steps.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/record_file.h"
#include "lesson/lesson_state.h"
#include "practice/practice_fixture.h"
#include "support/screen.h"

namespace practice_test {
namespace {

class StudySteps : public PracticeTest {
  protected:
    void write_study(const Record& steps, const Record& first, const Record& second) {
        write_disk_file("tSIGNED.ADD", {steps});
        write_disk_file("eSIGNED.ADD", {first, second});
    }
    // True when the viewer returned; false when it still waits for a key.
    bool view(const char* keys) {
        start(keys, 1);
        return runs_to_end([] { study_steps("SIGNED.ADD", 1, 0); });
    }
};

const Record TWO_STEPS = {"1Add the ones.", "&Add the tens."};
const Record EXAMPLE_1 = {"12+34", "", "6", "", "46", ""};
const Record EXAMPLE_2 = {"21+43", "", "4", "", "64", ""};

TEST_F(StudySteps, FrameAndFirstStep) {
    write_study(TWO_STEPS, EXAMPLE_1, EXAMPLE_2);
    EXPECT_FALSE(view(""));
    EXPECT_TRUE(text_at(183, 2, " <-- -->: Move arrow   <Esc>: Menu "));
    EXPECT_TRUE(text_at(110, 17, " Add "));
    EXPECT_TRUE(text_at(10, 8, "12+34"));
    // The first character of the first line is never shown.
    EXPECT_TRUE(text_at(120, 2, "Add the ones."));
    // Line 1 empty: the rule at row 20 and the first arrow at marker row 2.
    for (int column = 0; column < 40; ++column)
        EXPECT_EQ(qc_test::cell_colour(20, column), 1) << column;
    EXPECT_TRUE(text_at(27, 3, "--->"));
    EXPECT_TRUE(text_at(27, 8, "6"));
}

// A fraction's denominator reaches below row 20: the rule goes under it, above
// the first result line, which keeps its place beside its arrow.
TEST_F(StudySteps, TheRuleStandsBelowAFractionInTheProblem) {
    const std::string fraction = std::string("\x03") + "-42" + "\x04" + "7" + "\x05";
    write_study(TWO_STEPS, {fraction, "", "6", "", "-6", ""}, EXAMPLE_2);
    EXPECT_FALSE(view(""));
    for (int column = 1; column < 39; ++column) {
        EXPECT_EQ(qc_test::cell_colour(24, column), 1) << column;
        EXPECT_NE(qc_test::cell_colour(20, column), 1) << column;
    }
    EXPECT_TRUE(text_at(27, 3, "--->"));
    EXPECT_TRUE(text_at(27, 8, "6"));
}

TEST_F(StudySteps, Walks) {
    const struct {
        const char* what;
        Record steps;
        const char* keys;
        bool returned;
        std::vector<Text> shown;
    } cases[] = {
        {"one group: Right goes to example 2",
         {"1Only step."},
         "<Right>",
         false,
         {{10, 8, "21+43"}, {120, 2, "Only step."}}},
        {"one group: Right twice returns", {"1Only step."}, "<Right><Right>", true, {}},
        {"Left at the first step of example 1 does nothing",
         TWO_STEPS,
         "<Left>",
         false,
         {{10, 8, "12+34"}, {27, 3, "--->"}}},
        {"Left at the first step of example 2 brings example 1 at its first step",
         TWO_STEPS,
         "<Right><Right><Left>",
         false,
         {{10, 8, "12+34"}, {120, 2, "Add the ones."}, {27, 3, "--->"}, {40, 3, "    "}}},
        {"Right and Left step",
         TWO_STEPS,
         "<Right><Left><Right>",
         false,
         {{120, 2, "Add the tens."}, {40, 3, "--->"}, {27, 3, "    "}}},
        {"Right at the last step of example 2 returns",
         TWO_STEPS,
         "<Right><Right><Right><Right>",
         true,
         {}},
        {"Esc returns at once", TWO_STEPS, "<Esc>", true, {}},
        {"other keys do nothing", TWO_STEPS, "x<Up><Enter>", false, {{27, 3, "--->"}}},
    };
    for (const auto& c : cases) {
        write_study(c.steps, EXAMPLE_1, EXAMPLE_2);
        EXPECT_EQ(view(c.keys), c.returned) << c.what;
        for (const Text& t : c.shown)
            EXPECT_TRUE(text_at(t.row, t.column, t.text)) << c.what << ": " << t.text;
    }
}

// A step whose second result line is empty gets one arrow, and the next step's
// arrows stand one marker row lower.
TEST_F(StudySteps, ArrowsFollowTheResultLines) {
    write_study(TWO_STEPS, {"12+34", "", "6", "", "40", "+6"}, EXAMPLE_2);
    EXPECT_FALSE(view("<Right>"));
    EXPECT_TRUE(text_at(27, 3, "    "));
    EXPECT_TRUE(text_at(40, 3, "--->"));
    EXPECT_TRUE(text_at(53, 3, "--->"));
    EXPECT_TRUE(text_at(53, 8, "+6"));
}

TEST_F(StudySteps, StudyFilesKeepTheirCase) {
    write_study({"1Find the GCF."}, {"GCF(Ab)", "", "Ab", ""}, EXAMPLE_2);
    EXPECT_FALSE(view(""));
    EXPECT_TRUE(text_at(10, 8, "GCF(Ab)"));
    EXPECT_TRUE(text_at(120, 2, "Find the GCF."));
    EXPECT_EQ(keep_case, 0);
}

// Files that break the layout: the viewer shows what fits, stays inside its
// panels and can be stepped through to its end.
TEST_F(StudySteps, BrokenLayouts) {
    Record long_group = {"1one"};
    for (int n = 0; n < 12; ++n)
        long_group.push_back("more text " + std::to_string(n));
    Record many_groups;
    for (int n = 0; n < 24; ++n)
        many_groups.push_back("&step " + std::to_string(n));
    Record long_example = {"1+1"};
    for (int n = 0; n < 28; ++n)
        long_example.push_back("r" + std::to_string(n));
    const struct {
        const char* what;
        Record steps, example;
    } cases[] = {
        {"a group of 13 lines", long_group, EXAMPLE_1},
        {"more groups than result pairs", many_groups, EXAMPLE_1},
        {"an example too long for its panel", many_groups, long_example},
        {"empty lines everywhere", {"", "&", "", "&"}, {"", "", "", "", "", ""}},
        {"an empty steps record", {}, {}},
    };
    std::string keys;
    for (int n = 0; n < 60; ++n)
        keys += "<Right>";
    for (const auto& c : cases) {
        write_study(c.steps, c.example, c.example);
        EXPECT_TRUE(view(keys.c_str())) << c.what;
        EXPECT_TRUE(text_at(183, 2, " <-- -->: Move arrow   <Esc>: Menu ")) << c.what;
        EXPECT_TRUE(text_at(110, 17, " Add ")) << c.what;
    }
}

// A file that is there but cannot serve (too many lines for the viewer's list,
// a missing record) gives the error screen, then the menus again; a missing
// file may be a disk not yet in the drive and is asked for again and again.
TEST_F(StudySteps, UnreadableStudyFiles) {
    Record too_many;
    for (int n = 0; n < 30; ++n)
        too_many.push_back("&step");
    const struct {
        const char* what;
        std::vector<Record> steps, examples;
        bool returned;
    } cases[] = {
        {"too many lines", {too_many}, {EXAMPLE_1, EXAMPLE_2}, true},
        {"no second example", {TWO_STEPS}, {EXAMPLE_1}, true},
        {"no examples file", {TWO_STEPS}, {}, false},
    };
    for (const auto& c : cases) {
        write_disk_file("tSIGNED.ADD", c.steps);
        std::filesystem::remove(root_ / "disk/eSIGNED.ADD");
        if (!c.examples.empty())
            write_disk_file("eSIGNED.ADD", c.examples);
        EXPECT_EQ(view("<Enter><Enter>"), c.returned) << c.what;
        EXPECT_TRUE(text_at(0, 6, "PLEASE CHECK YOUR DATA DISK,")) << c.what;
        if (c.returned) {
            EXPECT_EQ(keep_case, 0) << c.what;
        }
    }
}

}  // namespace
}  // namespace practice_test
