// SPDX-License-Identifier: GPL-3.0-or-later
// lp as it behaves on real systems: slow, hung with a child of its own, or
// leaving a child that holds its standard error after it has answered.
#include "platform/host/spooler.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/machine/pc_testing.h"
#include "platform/machine/printer.h"
#include "support/fake_lp.h"
#include "support/process.h"
#include "support/temp_dir.h"

namespace {

using qc_test::contents;
using qc_test::FakeLp;

// Writes the pid of a child lp leaves behind beside lp's folder.
constexpr const char* LEAVE_A_CHILD = "sleep 30 >&2 & echo $! > \"$(dirname \"$0\")/../child\"\n";

// Whether a process has ended (gone, or a zombie its new parent has yet to reap).
bool ended(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    std::getline(stat, text);
    const std::size_t close = text.rfind(')');
    return text.empty() || (close != std::string::npos && text.substr(close + 2, 1) == "Z");
}

struct Spooled {
    std::string said;
    double seconds;
    std::int64_t meanwhile_ns = 0;
    int meanwhile_calls = 0;
};

Spooled spool(const qc_test::TempDir& tmp, int timeout_ms) {
    const std::string report = tmp.write("report-0001.txt", "x\r\n");
    Spooled s;
    const auto start = std::chrono::steady_clock::now();
    s.said = pc::spool_report(
        report,
        [&](std::int64_t ns) {
            s.meanwhile_ns += ns;
            ++s.meanwhile_calls;
        },
        timeout_ms);
    s.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return s;
}

// lp's answer is its exit status, as soon as it ends: a child it leaves with
// its standard error is not waited for, and a message it gave before failing
// is kept.
TEST(Spooler, LpsAnswerIsItsExitNotItsStandardErrorClosing) {
    const struct {
        std::string script;
        const char* said;
    } cases[] = {
        {std::string(LEAVE_A_CHILD) + "exit 0\n", ""},
        {std::string(LEAVE_A_CHILD) + "echo 'lp: The printer is out of paper.' >&2\nexit 1\n",
         "lp: The printer is out of paper."},
    };
    for (const auto& c : cases) {
        qc_test::TempDir tmp;
        FakeLp lp(tmp, c.script);
        const Spooled s = spool(tmp, 10'000);
        EXPECT_EQ(s.said, c.said);
        EXPECT_LT(s.seconds, 5.0) << "waited on the child that holds lp's standard error";
        const pid_t child = std::stoi(contents(tmp / "child"));
        kill(child, SIGKILL);
    }
}

// While lp runs, the caller gets the time that passes, in small steps, to go
// on showing its window.
TEST(Spooler, TheWaitIsHandedToTheCallerInSmallSteps) {
    qc_test::TempDir tmp;
    FakeLp lp(tmp, "sleep 0.5\n");
    const Spooled s = spool(tmp, 10'000);
    EXPECT_EQ(s.said, "");
    EXPECT_GE(s.meanwhile_ns, 450'000'000);
    EXPECT_LE(s.meanwhile_ns, static_cast<std::int64_t>(s.seconds * 1e9));
    EXPECT_GE(s.meanwhile_calls, 10) << "steps of " << s.meanwhile_ns / s.meanwhile_calls << " ns";
}

// The printer hands lp's time to the machine's clock, and so to the backend:
// the window goes on showing itself while lp runs.
TEST(Spooler, ThePrintersWaitForLpPassesOnTheMachinesClock) {
    qc_test::TempDir tmp;
    FakeLp lp(tmp, "sleep 0.3\n");
    ASSERT_EQ(pc::testing::start({"--printer", "lp", "--keys", ""}), -1);
    pc::Printer printer;
    printer.configure(tmp / "reports", true);
    ASSERT_TRUE(printer.open());
    const long long before = pc::testing::virtual_us();
    testing::internal::CaptureStderr();
    EXPECT_EQ(printer.close(), pc::Printed::printed);
    testing::internal::GetCapturedStderr();
    EXPECT_GE(pc::testing::virtual_us() - before, 250'000);
}

// A hung lp is killed when the time is up, and so is every process it started.
TEST(Spooler, AHungLpIsKilledWithItsChildren) {
    qc_test::TempDir tmp;
    FakeLp lp(tmp, std::string(LEAVE_A_CHILD) + "sleep 30\n");
    const Spooled s = spool(tmp, 2'000);
    EXPECT_EQ(s.said, "lp gave no answer in 2 s");
    EXPECT_LT(s.seconds, 10.0);
    const std::string written = contents(tmp / "child");
    ASSERT_FALSE(written.empty()) << "lp was killed before it started its child";
    const pid_t child = std::stoi(written);
    for (int i = 0; i < 100 && !ended(child); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(ended(child)) << "lp's child " << child << " outlived it";
    kill(child, SIGKILL);
}

}  // namespace
