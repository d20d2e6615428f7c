// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/machine/printer.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/host/score_file.h"
#include "support/fake_lp.h"
#include "support/temp_dir.h"

namespace {

// Checks the printer, which saves reports as numbered text files and can pass them on to lp, and
// the score file, to which each run adds a line. A report goes through configure, open, write and
// then close, whose result says what became of it, or discard, which drops it. The print helper
// makes the calls from open to close in that order. The tests work on real files in a temporary
// folder and compare whole contents where they can, so that damage to older reports or lines shows
// as well.
std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    // A missing file gives an empty string, just as an empty one does, so tests that depend on a
    // file being there compare with text or ask for its existence.
    all << in.rdbuf();
    return all.str();
}

// A score with every field filled; its row is "Ann","12/01/88","Add",1,5,5,3,60,"2 4",yes.
const pc::ScoreLine ANN = {"Ann", "12/01/88", "Add", 1, 5, 5, 3, 60, "2 4", true};

// Prints one report of this text; gives what became of it.
pc::Printed print(pc::Printer& printer, const std::string& text) {
    if (!printer.open())
        return pc::Printed::failed;
    printer.write(text.data(), static_cast<int>(text.size()));
    return printer.close();
}

using qc_test::FakeLp;

TEST(Printer, ReportsAreNumberedNeverOverwrittenAndEndLinesInCrLf) {
    qc_test::TempDir tmp;
    tmp.write("reports/report-0002.txt", "older report");
    pc::Printer printer;
    // The second argument says whether reports go to lp. With false, a good report ends as saved
    // rather than printed.
    printer.configure(tmp / "reports", false);

    EXPECT_EQ(print(printer, "Name: Ann\nScore 9\n"), pc::Printed::saved);
    // Number 1 is free but is not used: numbering goes on from the highest report present, here 2.
    EXPECT_EQ(printer.last_report(), tmp / "reports/report-0003.txt");
    EXPECT_EQ(contents(tmp / "reports/report-0003.txt"), "Name: Ann\r\nScore 9\r\n");

    EXPECT_EQ(print(printer, "x"), pc::Printed::saved);
    EXPECT_EQ(printer.last_report(), tmp / "reports/report-0004.txt");
    EXPECT_EQ(contents(tmp / "reports/report-0002.txt"), "older report");
}

// The next number is one past the highest, padded to at least four digits, so 3 leads to 0004 and
// 9999 to 10000. The 30-digit name is passed over as no number of the tutor's. With 999999999999
// taken there is no higher one, and 2 is the lowest free.
TEST(Printer, NumberingGoesOnPastAnyNameInTheFolder) {
    struct Case {
        std::vector<std::string> present;
        const char* next;
    } cases[] = {
        {{}, "report-0001.txt"},
        {{"report-9999.txt"}, "report-10000.txt"},
        {{"report-99999999.txt"}, "report-100000000.txt"},
        // Names that are not the tutor's own numbers are passed over.
        {{"report-x.txt", "report--5.txt", "report-.txt", "report-7.txt.bak"}, "report-0001.txt"},
        {{"report-3.txt", "report-123456789012345678901234567890.txt"}, "report-0004.txt"},
        // At the highest number there is, the lowest free one.
        {{"report-0001.txt", "report-999999999999.txt"}, "report-0002.txt"},
    };
    for (const Case& c : cases) {
        qc_test::TempDir tmp;
        for (const std::string& name : c.present)
            tmp.write("reports/" + name, "kept");
        pc::Printer printer;
        printer.configure(tmp / "reports", false);
        EXPECT_EQ(print(printer, "new"), pc::Printed::saved) << c.next;
        EXPECT_EQ(printer.last_report(), tmp / "reports/" + c.next);
        for (const std::string& name : c.present)
            EXPECT_EQ(contents(tmp / "reports/" + name), "kept") << name;
    }
}

TEST(Printer, AReportThatCannotBeWrittenWholeIsRemoved) {
    qc_test::TempDir tmp;
    pc::Printer printer;
    printer.configure(tmp / "reports", false);
    // Makes the folder and uses up number 1, so the report that fails below is report-0002.txt and
    // the folder itself is not at fault.
    ASSERT_EQ(print(printer, "first"), pc::Printed::saved);

    // A file size limit fails the writes as a full disk does.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    // Going over the limit raises SIGXFSZ, which would end the test program. Ignored, it lets the
    // write fail with "File too large" instead.
    auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Only the soft limit is lowered. An ordinary user could not raise a lowered hard limit again.
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    testing::internal::CaptureStderr();
    // 10,000 bytes do not fit into 4096, so the report cannot be written whole.
    const pc::Printed printed = print(printer, std::string(10'000, 'x'));
    // The limit and the signal handler are put back before anything is checked, so they cannot
    // disturb the test's own output.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, old_handler);
    const std::string said = testing::internal::GetCapturedStderr();

    EXPECT_EQ(printed, pc::Printed::failed);
    EXPECT_FALSE(std::filesystem::exists(tmp / "reports/report-0002.txt"));
    EXPECT_NE(
        said.find("could not be written to " + tmp / "reports/report-0002.txt: File too large"),
        std::string::npos)
        << said;
}

// A reports folder that cannot be made fails the open, and standard error says
// why the folder could not be made: under a file, or where the system allows
// no folder (sysfs: permission denied or not permitted, as a read-only file
// system would be), never that the report's file is missing. A machine whose
// /sys is a plain folder (a bare root without sysfs) has only the first case.
TEST(Printer, AFolderThatCannotBeMadeFailsTheOpenAndSaysWhy) {
    qc_test::TempDir tmp;
    tmp.write("file", "");
    for (const std::string& folder : {tmp / "file/reports", std::string("/sys/qc-reports")}) {
        errno = 0;
        // The test tries to make the folder itself first, to learn the reason this system gives.
        // Where that works there is nothing to refuse, so the folder is removed and the case
        // skipped.
        if (mkdir(folder.c_str(), 0755) == 0) {
            // rfind from position 0 gives 0 only when the folder begins with tmp's path. That
            // folder lies under a plain file, so making it must not succeed.
            ASSERT_NE(folder.rfind(tmp.path(), 0), 0u) << "a folder made under a file";
            rmdir(folder.c_str());
            continue;
        }
        // Taken at once, before another call can change errno.
        const std::string why = std::strerror(errno);
        pc::Printer printer;
        printer.configure(folder, false);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(printer.open()) << folder;
        printer.write("lost", 4);  // harmless after a failed open
        EXPECT_EQ(printer.close(), pc::Printed::failed);
        // The whole output is compared, so the write and the close after the failed open must add
        // no message of their own.
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "quad-crusher: the report could not be written in " + folder + ": " + why + "\n");
    }
}

TEST(Printer, AnUnfinishedReportIsRemoved) {
    qc_test::TempDir tmp;
    pc::Printer printer;
    printer.configure(tmp / "reports", false);
    ASSERT_TRUE(printer.open());
    printer.write("half", 4);
    printer.discard();
    // The folder stays, but nothing may be left in it under any name.
    EXPECT_TRUE(std::filesystem::is_empty(tmp / "reports"));
}

TEST(Printer, LpGetsEachReportAndSaysWhyWhenItCannotPrint) {
    struct Case {
        const char* lp;  // the stand-in's script; empty: no lp at all
        pc::Printed printed;
        // Only a part of the message. The empty text of the first row is found in any output,
        // which is why that row has a check of its own below.
        const char* said;
    } cases[] = {
        {"echo 'request id is desk-1 (1 file(s))'\nprintf '%s|' \"$@\" >> \"$(dirname "
         "\"$0\")/../spooled\"\n",
         pc::Printed::printed, ""},
        {"echo 'lp: Error - No default destination.' >&2\nexit 1\n", pc::Printed::not_printed,
         "lp could not print report-0001.txt: lp: Error - No default destination.\n"},
        {"exit 3\n", pc::Printed::not_printed, "lp ended with status 3\n"},
        {"kill -9 $$\n", pc::Printed::not_printed, "lp was ended by signal 9\n"},
        {"", pc::Printed::not_printed, "there is no lp command"},
    };
    for (const Case& c : cases) {
        qc_test::TempDir tmp;
        FakeLp lp(tmp, c.lp);
        pc::Printer printer;
        printer.configure(tmp / "reports", true);
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        EXPECT_EQ(print(printer, "x\n"), c.printed) << c.lp;
        const std::string out = testing::internal::GetCapturedStdout();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(out, "") << "lp's chatter reaches the program's output";
        EXPECT_NE(said.find("report saved in"), std::string::npos);
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        // The report file stays whatever lp does, so a student whose printer fails still has it.
        EXPECT_TRUE(std::filesystem::exists(tmp / "reports/report-0001.txt"));
        if (c.printed == pc::Printed::printed) {
            EXPECT_EQ(said.find("lp could not"), std::string::npos) << said;
            // One path and one bar: lp was run once, with the report's full path as its only
            // argument.
            EXPECT_EQ(contents(tmp / "spooled"), tmp / "reports/report-0001.txt|");
        }
    }
}

TEST(ScoreFile, EachRunAddsALineAndEarlierLinesStay) {
    qc_test::TempDir tmp;
    const std::string scores = tmp / "scores.csv";
    ASSERT_EQ(pc::append_score(scores, ANN), "");
    const std::string first =
        std::string(pc::score_header()) + "\"Ann\",\"12/01/88\",\"Add\",1,5,5,3,60,\"2 4\",yes\r\n";
    // The first score makes the file, and the header comes with it. The second one below adds only
    // its own line.
    EXPECT_EQ(contents(scores), first);

    const pc::ScoreLine none = {"Bo", "", "Factor", 0, 0, 0, 0, 0, "", false};
    ASSERT_EQ(pc::append_score(scores, none), "");
    // Zeros in the fourth and fifth fields become empty cells, while the three after them are
    // written as 0.
    EXPECT_EQ(contents(scores), first + "\"Bo\",\"\",\"Factor\",,,0,0,0,\"\",no\r\n");

    // A file whose last line was cut short, or that a person emptied.
    std::ofstream(scores, std::ios::binary) << "name,date\r\n\"Cy\",\"1";
    // The cut line has no line end, so one is added first. Otherwise Bo's row would run on from
    // Cy's.
    ASSERT_EQ(pc::append_score(scores, none), "");
    EXPECT_EQ(contents(scores),
              "name,date\r\n\"Cy\",\"1\r\n\"Bo\",\"\",\"Factor\",,,0,0,0,\"\",no\r\n");
    std::ofstream(scores, std::ios::binary).close();
    ASSERT_EQ(pc::append_score(scores, none), "");
    // An emptied file gets its header again, as a new one does. The ten characters compared are
    // just "name,date,".
    EXPECT_EQ(contents(scores).substr(0, 10), "name,date,");
}

// A name that begins with =, +, - or @ gets an apostrophe in front, so that a spreadsheet shows it
// as text. Quotes inside a name are doubled, outer blanks are dropped, and the apostrophe in
// O'Neil stays as it is.
TEST(ScoreFile, TextIsQuotedAndNeverTakenForAFormula) {
    struct Case {
        const char* name;
        const char* line_start;
    } cases[] = {
        {"O'Neil", "\"O'Neil\","}, {"Ann, Bo", "\"Ann, Bo\","},    {"\"Al\"", "\"\"\"Al\"\"\","},
        {"  Ann   ", "\"Ann\","},  {"=1+2", "\"'=1+2\","},         {"+Ann", "\"'+Ann\","},
        {"-3", "\"'-3\","},        {"@SUM(A1)", "\"'@SUM(A1)\","}, {"", "\"\","},
    };
    for (const Case& c : cases) {
        pc::ScoreLine score = ANN;
        score.name = c.name;
        // Only the beginning of the line is compared. The expected text takes in the comma, so the
        // field must also end where it should.
        EXPECT_EQ(pc::score_csv_line(score).substr(0, std::strlen(c.line_start)), c.line_start)
            << c.name;
    }
}

TEST(ScoreFile, ALinkOrAFolderInItsPlaceIsNotWrittenThrough) {
    qc_test::TempDir tmp;
    const std::string outside = tmp.write("outside.csv", "precious\n");
    std::filesystem::create_directories(tmp / "a");
    std::filesystem::create_symlink(outside, tmp / "a/scores.csv");
    std::filesystem::create_directories(tmp / "b/scores.csv");
    // In a the name scores.csv is a link to a real file, in b it is a folder. Both must give a
    // reason instead of the empty string.
    for (const char* folder : {"a", "b"})
        EXPECT_NE(pc::append_score(tmp / folder + "/scores.csv", ANN), "") << folder;
    // The refusal alone would not show that the link's target was left untouched.
    EXPECT_EQ(contents(outside), "precious\n");
}

}  // namespace
