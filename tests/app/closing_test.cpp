// SPDX-License-Identifier: GPL-3.0-or-later
// Closing the window in the middle of a run (SIGTERM as a window manager or a
// logout sends it, SIGHUP, Ctrl-C's SIGINT): the run is recorded as it stands,
// the student's place kept, and the program ends with status 0.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "support/process.h"
#include "support/temp_dir.h"

namespace {

int keys_read(const std::string& trace) {
    const std::string all = qc_test::contents(trace);
    int count = 0;
    for (auto at = all.find("\"ev\":\"key\""); at != std::string::npos;
         at = all.find("\"ev\":\"key\"", at + 1))
        ++count;
    return count;
}

TEST(Closing, ASignalMidRunKeepsTheRunAndThePlace) {
    // The first problem of Add answered wrong once (booked as missed); the
    // window then waits for the student's own keys.
    const std::string keys =
        "Ann<Enter>12/01/88<Enter>n<Enter><Enter>1<Enter>1<Enter>3<Enter><Enter>"
        "<Enter>";
    constexpr int KEYS = 23;
    for (const int signal_number : {SIGTERM, SIGHUP, SIGINT}) {
        qc_test::TempDir tmp;
        const pid_t pid = qc_test::spawn(
            {std::string(QC_BUILD_DIR) + "/quad-crusher", "--printer", tmp / "reports",
             "--progress", tmp / "places", "--trace", tmp / "trace", "--keys", keys},
            {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"});
        ASSERT_GT(pid, 0);
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (keys_read(tmp / "trace") < KEYS && std::chrono::steady_clock::now() < limit)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_EQ(keys_read(tmp / "trace"), KEYS) << signal_number;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        kill(pid, signal_number);
        EXPECT_EQ(qc_test::wait_status(pid), 0) << signal_number;
        const std::string scores = qc_test::contents(tmp / "reports/scores.csv");
        EXPECT_NE(scores.find("\r\n\"Ann\",\"12/01/88\",\"Add\",1,1,1,0,0,\"1\",no\r\n"),
                  std::string::npos)
            << signal_number << ": " << scores;
        const std::string place = qc_test::contents(tmp / "places/ann.places");
        EXPECT_NE(place.find("\tbundled\tSIGNED.ADD\tsolve\t2\t1\n"), std::string::npos)
            << signal_number << ": " << place;
    }
}

}  // namespace
