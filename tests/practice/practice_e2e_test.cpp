// SPDX-License-Identifier: GPL-3.0-or-later
// Whole lessons through the real program, headless: the start-up dialog, the
// menus, the problems, the rewards, the score screen and the printed report.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "data/record_file.h"
#include "practice/practice_fixture.h"
#include "practice/problem_runner.h"
#include "support/answer_keys.h"
#include "support/lesson_run.h"
#include "support/record_writer.h"
#include "support/temp_dir.h"

namespace practice_test {
namespace {

const char START[] = "Ann<Enter>12/01/88<Enter>y<Enter>n<Enter>1<Enter>1<Enter>";
const char LEAVE[] = "6<Enter>";  // Exit from the activities menu, then the farewell

// Either the small disk made here or the bundled course, when it is built.
class PracticeEndToEnd : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        if (GetParam()) {
            disk_ = std::string(QC_BUILD_DIR) + "/disk";
            if (!std::filesystem::exists(disk_ + "/SIGNED.ADD"))
                GTEST_SKIP() << "no built course";
        } else {
            disk_ = dir_ / "disk";
            write_fixture_disk();
        }
        // The keys come from the disk, read as the program reads it.
        ASSERT_EQ(qc_test::LessonRun().disk(disk_).start(), -1);
        for (const char* file : {"SIGNED.ADD", "LSIGNED.ADD"}) {
            const std::string path = std::string("\\") + file;
            char* list[PROBLEM_SLOTS];
            for (int n = 1; n <= 20; ++n) {
                reset_text_pool();
                ASSERT_EQ(read_record(list, PROBLEM_SLOTS, path.c_str(), n), 1) << file << n;
                const std::string first = test_support::typed_blanks(list[2]),
                                  second = test_support::typed_blanks(list[3]);
                std::string keys = first + (!first.empty() && !second.empty() ? "<Down>" : "");
                answers_[file].push_back(keys + second + "<Enter>");
                int strings = 4;
                while (list[strings] != nullptr)
                    ++strings;
                hint_pairs_[file].push_back((strings - 4) / 2);
            }
        }
    }

    void write_fixture_disk() {
        std::vector<Record> solve, build;
        for (int n = 1; n <= 25; ++n) {
            const std::string problem_line = std::to_string(n) + "+3";
            const std::string answer = fixed("x=") + std::to_string(n + 3);
            solve.push_back({problem_line, "", answer, ""});
            build.push_back({problem_line, "", answer, "", "count on", "from " + std::to_string(n),
                             "x=" + std::to_string(n + 3), "done"});
        }
        std::filesystem::create_directories(dir_ / "disk");
        test_support::write_record_file(dir_ / "disk/SIGNED.ADD", solve);
        test_support::write_record_file(dir_ / "disk/LSIGNED.ADD", build);
        test_support::write_record_file(dir_ / "disk/FAC.GCF", {solve[0]});
        // The study files: a steps text of two steps, two examples of two steps each,
        // the first step's result on two lines.
        test_support::write_record_file(dir_ / "disk/tSIGNED.ADD",
                                        {{"&Count on from the", "first number.", "&The sum."}});
        test_support::write_record_file(
            dir_ / "disk/eSIGNED.ADD",
            {{"2+3", "", "3 more than 2", "is 5", "x=" + fixed("5"), ""},
             {"4+2", "", "2 more than 4", "is 6", "x=" + fixed("6"), ""}});
    }

    // The keys that answer problem n of the file right.
    const std::string& answer(const char* file, int n) { return answers_[file][n - 1]; }

    // Runs the program on the keys (from a file, as a teacher's script comes);
    // its exit status.
    int run(const std::string& keys) {
        run_ = qc_test::LessonRun()
                   .disk(disk_)
                   .printer(dir_ / "reports")
                   .record(dir_.path())
                   .options({"--keys-file", dir_.write("keys.txt", keys)})
                   .spawn(std::string(QC_BUILD_DIR) + "/quad-crusher",
                          std::filesystem::current_path().string());
        return run_.status;
    }

    // The text lines of screenshot shot, as --screen-text lists them.
    std::string screen(const std::string& shot) const {
        const std::string all = run_.screen_text();
        const auto from = all.find("# " + shot + "\n");
        if (from == std::string::npos)
            return {};
        const auto begin = from + shot.size() + 3;
        const auto end = all.find("\n# ", begin);
        return all.substr(begin, end == std::string::npos ? std::string::npos : end - begin + 1);
    }

    // Virtual seconds at the end of the run.
    double seconds() const {
        const std::string trace = run_.trace();
        const auto at = trace.rfind("{\"t\":");
        return at == std::string::npos ? 0 : std::atof(trace.c_str() + at + 5) / 1e6;
    }

    qc_test::TempDir dir_;
    std::string disk_;
    qc_test::LessonOutcome run_;
    std::map<std::string, std::vector<std::string>> answers_;
    std::map<std::string, std::vector<int>> hint_pairs_;
};

TEST_P(PracticeEndToEnd, SolveItTwentyRightThroughTheRewards) {
    std::string keys = std::string(START) + "3<Enter><Enter>";
    for (int n = 1; n <= 20; ++n)
        keys += answer("SIGNED.ADD", n);
    keys += "<shot:score><Esc>" + std::string(LEAVE);
    ASSERT_EQ(run(keys), 0);
    const std::string score = screen("score");
    EXPECT_NE(score.find("122 10 GREAT SCORE, Ann!"), std::string::npos) << score;
    EXPECT_NE(score.find("79 29 #1  - #20"), std::string::npos) << score;
    // Two fireworks of about 8 s and the finale of about 20 s.
    EXPECT_GT(seconds(), 30);
}

TEST_P(PracticeEndToEnd, BuildYourSkillTriesHintsAndThePrintedReport) {
    // Problem 1: wrong, then right. Problem 2: every hint, then the worked answer.
    std::string keys = std::string(START) + "2<Enter><Enter><Enter>" + answer("LSIGNED.ADD", 1);
    const int pairs = hint_pairs_["LSIGNED.ADD"][1];
    ASSERT_GE(pairs, 1);
    for (int pair = 1; pair < pairs; ++pair)
        keys += "<C-p>";
    keys += "<shot:hint><C-p><shot:offer><Enter><shot:worked><Enter>";
    keys += "<Esc><shot:score>nP<Enter>n<Esc>" + std::string(LEAVE);
    ASSERT_EQ(run(keys), 0);
    EXPECT_NE(screen("hint").find("183 5 <Ctrl> P: Prompt <Esc>: Score"), std::string::npos);
    EXPECT_NE(screen("offer").find("183 1 Any key to continue, Enter for answer."),
              std::string::npos);
    EXPECT_NE(screen("worked").find("183 10 <Enter> to continue."), std::string::npos);
    const std::string score = screen("score");
    EXPECT_NE(score.find("122 2 Incorrect problems:#2"), std::string::npos) << score;
    EXPECT_NE(score.find("160 7 Retake missed items? Y/N"), std::string::npos) << score;
    const std::vector<std::string> reports = run_.reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0],
              "\r\n\r\n\r\n QUADCRUSHER!\r\n\r\n\r\n"
              "NAME: Ann\r\n"
              "DATE: 12/01/88\r\n"
              "FILE: Add\r\n\r\n\r\n"
              "Problems attempted   #1 - #2\r\n"
              "Problems correct     1\r\n"
              "Percentage correct   50%\r\n\r\n\r\n\r\n\r\n\r\n"
              "Incorrect problems:\r\n"
              "2\r\n");
}

TEST_P(PracticeEndToEnd, RetakeOfThreeAndSeven) {
    std::string keys = std::string(START) + "2<Enter><Enter>";
    for (int n = 1; n <= 7; ++n) {
        keys += n == 3 || n == 7 ? "<Enter><Enter><Enter><Enter>" : answer("LSIGNED.ADD", n);
    }
    keys += "<Esc><shot:first>y" + answer("LSIGNED.ADD", 3) + answer("LSIGNED.ADD", 7) +
            "<shot:retaken>";
    keys += "<Esc>" + std::string(LEAVE);
    ASSERT_EQ(run(keys), 0);
    const std::string first = screen("first");
    EXPECT_NE(first.find("122 2 Incorrect problems:#3,7"), std::string::npos) << first;
    // Said as it is read: each figure after its label, a number with its sign.
    EXPECT_NE(run_.trace().find("Problems attempted: #1 - #7. Problems correct: 5. "
                                "Percentage correct: 71%. Incorrect problems: #3, 7."),
              std::string::npos);
    const std::string retaken = screen("retaken");
    EXPECT_NE(retaken.find("79 29 #1  - #7"), std::string::npos) << retaken;
    EXPECT_NE(retaken.find("Percentage correct:             100%"), std::string::npos) << retaken;
    EXPECT_EQ(retaken.find("Retake"), std::string::npos) << retaken;
}

// Both worked examples of a topic, stepped forward and back to the menus again.
TEST_P(PracticeEndToEnd, StudyTheStepsForwardAndBack) {
    // The steps text and the two examples as the viewer reads them, capitals kept.
    char* steps[32];
    char* examples[2][32];
    keep_case = 1;
    reset_text_pool();
    ASSERT_EQ(read_record(steps, 32, "\\tSIGNED.ADD", 1), 1);
    ASSERT_EQ(read_record(examples[0], 32, "\\eSIGNED.ADD", 1), 1);
    ASSERT_EQ(read_record(examples[1], 32, "\\eSIGNED.ADD", 2), 1);
    keep_case = 0;
    std::vector<std::string> groups;  // the first line of each step, as shown
    for (int i = 0; steps[i] != nullptr; ++i) {
        if (i == 0 || steps[i][0] == '&')
            groups.push_back(steps[i] + 1);
    }
    const int count = static_cast<int>(groups.size());
    ASSERT_GE(count, 2);

    // Example 1 forward, Left at example 2's first step back to example 1, then
    // example 2 forward, one step back, and on past its end to the menus.
    std::string keys = std::string(START) + "<Enter>";
    for (int k = 1; k <= count; ++k)
        keys += "<shot:a" + std::to_string(k) + "><Right>";
    keys += "<shot:b1><Left><shot:again>";
    for (int k = 1; k < 2 * count; ++k)
        keys += "<Right>";
    keys += "<Left><shot:back><Right><Right><shot:menu>" + std::string(LEAVE);
    ASSERT_EQ(run(keys), 0);

    // The arrows of step k stand level with the step's result lines: a row for
    // each problem line, one or two for each earlier step. They are the only
    // arrows on the screen.
    const auto arrows_at = [&](const std::string& shot, char** example, int k) {
        const std::string shown = "\n" + screen(shot);
        int row = 2 + (example[1][0] != 0);
        for (int s = 1; s < k; ++s)
            row += 1 + (example[2 * s + 1][0] != 0);
        std::vector<int> rows = {13 * row + 1};
        if (example[2 * k + 1][0] != 0)
            rows.push_back(13 * row + 14);
        int found = 0;
        for (auto at = shown.find("--->"); at != std::string::npos; at = shown.find("--->", at + 1))
            ++found;
        if (found != static_cast<int>(rows.size()))
            return ::testing::AssertionFailure() << shot << ": " << found << " arrows" << shown;
        for (const int r : rows) {
            if (shown.find("\n" + std::to_string(r) + " 3 --->") == std::string::npos)
                return ::testing::AssertionFailure() << shot << ": no arrow at " << r << shown;
        }
        return ::testing::AssertionSuccess();
    };
    for (int k = 1; k <= count; ++k) {
        const std::string shot = "a" + std::to_string(k);
        EXPECT_NE(screen(shot).find("120 2 " + groups[k - 1]), std::string::npos) << screen(shot);
        EXPECT_TRUE(arrows_at(shot, examples[0], k));
    }
    EXPECT_TRUE(arrows_at("b1", examples[1], 1));
    EXPECT_TRUE(arrows_at("again", examples[0], 1));
    EXPECT_TRUE(arrows_at("back", examples[1], count - 1));
    EXPECT_NE(screen("back").find("120 2 " + groups[count - 2]), std::string::npos);
    const std::string menu = screen("menu");
    EXPECT_NE(menu.find("65 2 ACTIVITIES:"), std::string::npos) << menu;
    EXPECT_NE(menu.find("150 3 Your choice? <Enter> 2"), std::string::npos) << menu;
}

INSTANTIATE_TEST_SUITE_P(Disks, PracticeEndToEnd, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Course" : "Fixture"; });

}  // namespace
}  // namespace practice_test
