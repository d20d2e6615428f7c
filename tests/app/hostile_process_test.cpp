// SPDX-License-Identifier: GPL-3.0-or-later
// The real program started in a process that is not what it expects: a
// standard file closed, standard error a pipe whose reader has gone, a
// file-size limit, standard output a full disk. Whatever it meets, what it
// says lands where it belongs, it is never ended by a signal, and a report
// is either whole and counted or removed and said.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/process.h"
#include "support/temp_dir.h"

namespace {

using qc_test::contents;

// Through the first topic's Solve It to the score screen, and P.
constexpr const char* PRINT_A_REPORT =
    "Ann<Enter>12/22<Enter>n<Enter><Enter>1<Enter>1<Enter>3<Enter><Enter><Esc>p<Enter><Esc>";

struct Start {
    std::vector<std::string> options;  // after --backend headless
    std::vector<std::string> under;    // a command the program runs under (prlimit ...)
    int closed = -1;                   // a standard file closed at start, or -1
    bool broken_stderr = false;        // standard error a pipe nobody reads
    const char* out = "/dev/null";     // standard output
};

struct Ended {
    int status;        // the exit status, or 128 and the signal that ended it
    std::string said;  // on standard error
};

Ended run(const Start& start) {
    std::vector<std::string> args = start.under;
    args.insert(args.end(), {std::string(QC_BUILD_DIR) + "/quad-crusher", "--backend", "headless"});
    args.insert(args.end(), start.options.begin(), start.options.end());
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    // Standard error is a pipe: a file-size limit does not bound it.
    int errors[2];
    if (pipe2(errors, O_CLOEXEC) != 0)
        return {-1, ""};
    if (start.broken_stderr)
        close(errors[0]);  // the reader gone before the program says a word
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, start.out, O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, errors[1], 2);
    if (start.closed >= 0)
        posix_spawn_file_actions_addclose(&actions, start.closed);
    pid_t pid = -1;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(errors[1]);
    Ended ended{-1, ""};
    if (!start.broken_stderr) {
        char buffer[4096];
        for (ssize_t n; (n = read(errors[0], buffer, sizeof buffer)) > 0;)
            ended.said.append(buffer, static_cast<std::size_t>(n));
        close(errors[0]);
    }
    if (spawned != 0)
        return ended;
    int status = 0;
    waitpid(pid, &status, 0);
    ended.status = WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
    return ended;
}

// Started with standard input, output or error closed, the run's own files
// hold only what is theirs: the trace its JSON lines, however much the
// program says on standard error of the data disk it cannot find.
TEST(HostileProcess, AClosedStandardFileTakesNoneOfTheRunsFiles) {
    for (int closed : {0, 1, 2}) {
        qc_test::TempDir tmp;
        std::filesystem::create_directories(tmp / "empty-disk");
        Start start;
        start.options = {"--disk",  tmp / "empty-disk",
                         "--trace", tmp / "trace.jsonl",
                         "--keys",  "Ann<Enter>12/22<Enter>n<Enter><Enter>"};
        start.closed = closed;
        EXPECT_EQ(run(start).status, 3) << "closed " << closed;
        std::istringstream trace(contents(tmp / "trace.jsonl"));
        int lines = 0;
        for (std::string line; std::getline(trace, line); ++lines)
            EXPECT_EQ(line.substr(0, 2), "{\"") << "closed " << closed << ": " << line;
        EXPECT_GT(lines, 0) << "closed " << closed;
    }
}

// A report printed while standard error is a pipe nobody reads is saved and
// counted: the failed words end nothing.
TEST(HostileProcess, ABrokenStandardErrorStopsNoReport) {
    qc_test::TempDir tmp;
    Start start;
    start.options = {"--printer", tmp / "reports", "--keys", PRINT_A_REPORT};
    start.broken_stderr = true;
    EXPECT_EQ(run(start).status, 3);
    EXPECT_TRUE(std::filesystem::exists(tmp / "reports/report-0001.txt"));
    EXPECT_NE(contents(tmp / "reports/scores.csv").find("\n\"Ann"), std::string::npos)
        << contents(tmp / "reports/scores.csv");
}

// Past a file-size limit the report's write fails as on a full disk: the
// program goes on, the cut report is removed, and standard error says why.
TEST(HostileProcess, AFileSizeLimitCutsNoReportShort) {
    if (!qc_test::on_path("prlimit"))
        GTEST_SKIP() << "needs prlimit (util-linux)";
    qc_test::TempDir tmp;
    Start start;
    start.options = {"--printer", tmp / "reports", "--keys", PRINT_A_REPORT};
    start.under = {"prlimit", "--fsize=100"};
    const Ended ended = run(start);
    EXPECT_EQ(ended.status, 3);
    EXPECT_FALSE(std::filesystem::exists(tmp / "reports/report-0001.txt"));
    EXPECT_NE(ended.said.find("report-0001.txt: File too large"), std::string::npos) << ended.said;
}

// What the program prints on standard output must reach it: the help and the
// version on a full disk are a failure, said on standard error. A mistake in
// the options is one line and where the help is.
TEST(HostileProcess, HelpThatCannotBeWrittenFailsAndAMistakeIsOneLine) {
    const struct {
        std::vector<std::string> options;
        const char* out;
        int status;
        const char* said;
    } cases[] = {
        {{"--help"}, "/dev/full", 1, "quad-crusher: standard output: No space left on device\n"},
        {{"--version"}, "/dev/full", 1, "quad-crusher: standard output: No space left on device\n"},
        {{"--help"}, "/dev/null", 0, ""},
        {{"--scale", "40"},
         "/dev/null",
         2,
         "quad-crusher: --scale is a whole number 1..10, not '40'\n"
         "Try 'quad-crusher --help'.\n"},
        {{"--bogus"},
         "/dev/null",
         2,
         "quad-crusher: unknown option '--bogus'\nTry 'quad-crusher --help'.\n"},
    };
    for (const auto& c : cases) {
        Start start;
        start.options = c.options;
        start.out = c.out;
        const Ended ended = run(start);
        EXPECT_EQ(ended.status, c.status) << c.options[0];
        EXPECT_EQ(ended.said, c.said) << c.options[0];
    }
}

}  // namespace
