// SPDX-License-Identifier: GPL-3.0-or-later
// The window's --speak: what it says is in the trace, and without a speech
// server it says so once on standard error and the lesson goes on.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "support/process.h"
#include "support/temp_dir.h"

namespace {

int count_of(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

TEST(WindowSpeech, SaysTheScreensOrSaysOnceThatItCannot) {
    const std::string program = std::string(QC_BUILD_DIR) + "/quad-crusher";
    qc_test::TempDir tmp;
    const std::string keys =
        "Ann<Enter>12/01/88<Enter>y<Enter>n<Enter><wait:300>2<wait:300>6<Enter>";
    for (const bool speak : {true, false}) {
        std::vector<std::string> args = {program, "--keys", keys, "--trace", tmp / "trace.jsonl"};
        if (speak)
            args.push_back("--speak");
        ASSERT_EQ(qc_test::wait_status(
                      qc_test::spawn(args,
                                     {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                      "ASAN_OPTIONS=detect_leaks=0",
                                      "XDG_RUNTIME_DIR=" + tmp.path(), "HOME=" + tmp.path()},
                                     tmp / "errors.txt")),
                  0)
            << "the lesson went on to its farewell";
        const std::string trace = qc_test::contents(tmp / "trace.jsonl");
        EXPECT_NE(
            trace.find("\"ev\":\"say\",\"text\":\"QUAD-CRUSHER! SUBJECTS: 1. Positive/ Negative"),
            std::string::npos)
            << trace;
        EXPECT_NE(trace.find("\"ev\":\"say\",\"text\":\"2. Monomials and Polynomials\"}"),
                  std::string::npos);
        const std::string errors = qc_test::contents(tmp / "errors.txt");
        // No speech server in the test's own folders: it cannot be reached.
        EXPECT_EQ(count_of(errors, "--speak: no speech server"),
                  speak && !qc_test::on_path("speech-dispatcher") ? 1 : 0)
            << errors;
    }
}

// A speech server that takes the connection but never answers (one stuck on
// its sound output) must not hold up the lesson: it reaches its farewell.
TEST(WindowSpeech, AServerThatNeverAnswersDoesNotHoldUpTheLesson) {
    qc_test::TempDir tmp;
    const std::string socket_path = tmp / "mute.sock";
    const int mute = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(mute, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(socket_path.size(), sizeof address.sun_path);
    std::memcpy(address.sun_path, socket_path.c_str(), socket_path.size() + 1);
    ASSERT_EQ(bind(mute, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(mute, 4), 0);  // connections wait in the backlog, unanswered
    const std::string program = std::string(QC_BUILD_DIR) + "/quad-crusher";
    EXPECT_EQ(qc_test::wait_status(qc_test::spawn(
                  {program, "--speak", "--no-progress", "--keys",
                   "Ann<Enter>12/01/88<Enter>y<Enter>n<Enter><wait:300>2<wait:300>6<Enter>"},
                  {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                   "ASAN_OPTIONS=detect_leaks=0", "SPEECHD_ADDRESS=unix_socket:" + socket_path,
                   "XDG_RUNTIME_DIR=" + tmp.path(), "HOME=" + tmp.path()},
                  tmp / "errors.txt")),
              0)
        << qc_test::contents(tmp / "errors.txt");
    close(mute);
}

}  // namespace
