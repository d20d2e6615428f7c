// Whole lessons through the real program, headless: the start-up dialog, the
// menus, the problems, the rewards, the score screen and the printed report.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "practice/practice_fixture.h"
#include "support/record_writer.h"
#include "support/temp_dir.h"

namespace practice_test {
namespace {

const char START[] = "Ann<Enter>12/01/88<Enter>y<Enter>n<Enter>1<Enter>1<Enter>";
const char LEAVE[] = "6<Enter>";  // Exit from the activities menu, then the farewell

// Problem n of the fixture disk: n+3, answered with the number n + 3.
std::string answer(int n) {
    return std::to_string(n + 3);
}

class PracticeEndToEnd : public ::testing::Test {
  protected:
    void SetUp() override {
        std::vector<Record> solve, build;
        for (int n = 1; n <= 25; ++n) {
            solve.push_back({std::to_string(n) + "+3", "", fixed("x=") + answer(n), ""});
            build.push_back({std::to_string(n) + "+3", "", fixed("x=") + answer(n), "", "count on",
                             "from " + std::to_string(n), "x=" + answer(n), "done"});
        }
        std::filesystem::create_directories(dir_ / "disk");
        test_support::write_record_file(dir_ / "disk/SIGNED.ADD", solve);
        test_support::write_record_file(dir_ / "disk/LSIGNED.ADD", build);
        test_support::write_record_file(dir_ / "disk/FAC.GCF", {solve[0]});
    }

    // Runs the program on the keys; its exit status.
    int run(const std::string& keys) {
        dir_.write("keys.txt", keys);
        const std::string command = std::string(QC_BUILD_DIR) +
                                    "/quad-crusher --backend headless --disk " + (dir_ / "disk") +
                                    " --printer " + (dir_ / "reports") + " --screen-text " +
                                    (dir_ / "screens.txt") + " --trace " + (dir_ / "trace.json") +
                                    " --keys-file " + (dir_ / "keys.txt") + " > /dev/null";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string read(const std::string& name) const {
        std::ifstream in(dir_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // The text lines of screenshot shot, as --screen-text lists them.
    std::string screen(const std::string& shot) const {
        const std::string all = read("screens.txt");
        const auto from = all.find("# " + shot + "\n");
        if (from == std::string::npos)
            return {};
        const auto begin = from + shot.size() + 3;
        const auto end = all.find("\n# ", begin);
        return all.substr(begin, end == std::string::npos ? std::string::npos : end - begin + 1);
    }

    // Virtual seconds at the end of the run.
    double seconds() const {
        const std::string trace = read("trace.json");
        const auto at = trace.rfind("{\"t\":");
        return at == std::string::npos ? 0 : std::atof(trace.c_str() + at + 5) / 1e6;
    }

    qc_test::TempDir dir_;
};

TEST_F(PracticeEndToEnd, SolveItTwentyRightThroughTheRewards) {
    std::string keys = std::string(START) + "3<Enter><Enter>";
    for (int n = 1; n <= 20; ++n)
        keys += answer(n) + "<Enter>";
    keys += "<shot:score><Esc>" + std::string(LEAVE);
    ASSERT_EQ(run(keys), 0);
    const std::string score = screen("score");
    EXPECT_NE(score.find("122 10 GREAT SCORE, Ann!"), std::string::npos) << score;
    EXPECT_NE(score.find("79 29 #1  - #20"), std::string::npos) << score;
    // Two fireworks of about 8 s and the finale of about 20 s.
    EXPECT_GT(seconds(), 30);
}

TEST_F(PracticeEndToEnd, BuildYourSkillTriesHintsAndThePrintedReport) {
    const std::string keys = std::string(START) + "2<Enter><Enter>" + "9<Enter>" + answer(1) +
                             "<Enter>" +  // problem 1
                             "<C-p><shot:hint><C-p><shot:offer><Enter><shot:worked><Enter>" +  // 2
                             "<Esc><shot:score>nP<Enter>n<Esc>" + LEAVE;
    ASSERT_EQ(run(keys), 0);
    EXPECT_NE(screen("hint").find("183 5 <Ctrl> P: Prompt <Esc>: Score"), std::string::npos);
    EXPECT_NE(screen("offer").find("183 1 Any key to continue, Enter for answer."),
              std::string::npos);
    EXPECT_NE(screen("worked").find("183 10 <Enter> to continue."), std::string::npos);
    const std::string score = screen("score");
    EXPECT_NE(score.find("122 2 Incorrect problems:#2"), std::string::npos) << score;
    EXPECT_NE(score.find("160 7 Retake missed items? Y/N"), std::string::npos) << score;
    EXPECT_EQ(read("reports/report-0001.txt"),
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

TEST_F(PracticeEndToEnd, RetakeOfThreeAndSeven) {
    std::string keys = std::string(START) + "2<Enter><Enter>";
    for (int n = 1; n <= 7; ++n) {
        keys += n == 3 || n == 7 ? "<Enter><Enter><Enter><Enter>" : answer(n) + "<Enter>";
    }
    keys += "<Esc><shot:first>y" + answer(3) + "<Enter>" + answer(7) + "<Enter><shot:retaken>";
    keys += "<Esc>" + std::string(LEAVE);
    ASSERT_EQ(run(keys), 0);
    const std::string first = screen("first");
    EXPECT_NE(first.find("122 2 Incorrect problems:#3,7"), std::string::npos) << first;
    const std::string retaken = screen("retaken");
    EXPECT_NE(retaken.find("79 29 #1  - #7"), std::string::npos) << retaken;
    EXPECT_NE(retaken.find("Percentage correct:             100~"), std::string::npos) << retaken;
    EXPECT_EQ(retaken.find("Retake"), std::string::npos) << retaken;
}

}  // namespace
}  // namespace practice_test
