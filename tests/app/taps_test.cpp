// SPDX-License-Identifier: GPL-3.0-or-later
// A student who taps: the start-up dialog's Y/N letters, the menus' items and
// an answer's blanks, each answered as its keys would; and what the screen
// said meanwhile, as the trace records it for the page's live region.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program_run.h"
#include "support/process.h"
#include "support/temp_dir.h"

namespace {

// The "text" of every "say" line of a trace.
std::vector<std::string> said(const std::string& trace) {
    std::vector<std::string> out;
    const std::string mark = "\"ev\":\"say\",\"text\":\"";
    for (std::size_t at = trace.find(mark); at != std::string::npos;
         at = trace.find(mark, at + 1)) {
        const std::size_t from = at + mark.size();
        out.push_back(trace.substr(from, trace.find("\"}", from) - from));
    }
    return out;
}

bool any_starts(const std::vector<std::string>& lines, const std::string& start) {
    for (const std::string& l : lines)
        if (l.rfind(start, 0) == 0)
            return true;
    return false;
}

TEST(Taps, TheLessonCanBeAnsweredByTapsAsItsKeysWould) {
    qc_test::TempDir work;
    // Y of "Sound effects? (Y/N)", N of "Your own data disk? (Y/N)", the
    // title (nothing there to tap), subject 1, topic 1, Solve It; then the
    // answer -7 typed into its second blank first and its sign after.
    const std::string taps =
        "Ann<Enter>12/01/88<Enter><tap:147,88><tap:203,108><tap:5,5><tap:60,67><tap:30,83>"
        "<tap:100,104><Enter><tap:164,80>7<tap:148,80>-<Enter><wait:2000><shot:praised>";
    ProgramRun run = run_program({"--trace", work / "trace.jsonl"}, taps, work.path());
    EXPECT_EQ(run.status, 3);
    const std::vector<std::string> lines = said(qc_test::contents(work / "trace.jsonl"));
    EXPECT_TRUE(any_starts(lines, "3. Solve It")) << "the tap on Solve It moved the bar there";
    EXPECT_TRUE(any_starts(lines, "negative 4 plus negative 3. blank blank.")) << "the problem";
    EXPECT_TRUE(any_starts(lines, "blank 2 of 2")) << "the tap on the second blank";
    EXPECT_TRUE(any_starts(lines, "Congratulations! negative 5 plus negative 6."))
        << "the praise, then the next problem";
    // Nothing but what taps typed: the same screens as keys.
    qc_test::TempDir keyed;
    ProgramRun keys = run_program(
        {},
        "Ann<Enter>12/01/88<Enter>y<Enter>n<Enter>1<Enter>1<Enter>3<Enter><Enter>-7<Enter>"
        "<wait:2000><shot:praised>",
        keyed.path());
    ASSERT_TRUE(run.screens.shots.contains("praised"));
    EXPECT_TRUE(run.screens.shots["praised"].shows("<Esc>: Score"));
    EXPECT_EQ(run.screens.shots["praised"].rows, keys.screens.shots["praised"].rows);
}

}  // namespace
