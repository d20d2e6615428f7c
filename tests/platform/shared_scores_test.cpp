// SPDX-License-Identifier: GPL-3.0-or-later
// Many tutors, one reports folder: a lab's desktops printing into a shared
// folder at the same moment, each report kept under a number of its own and
// each score a whole line of one scores.csv with one header.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/host/score_file.h"
#include "quad-disk/score_reader.h"
#include "support/process.h"
#include "support/temp_dir.h"

namespace {

const pc::ScoreLine ANN = {"Ann", "12/01/88", "Add", 1, 5, 5, 3, 60, "2 4"};

// Another process holding the scores file's lock (a lock is a process's, so
// the test's own would not hold it back): it takes the lock, says so, waits
// until let go, adds what it was given and ends, which ends the lock.
class LockHolder {
  public:
    LockHolder(const std::string& path, const std::string& adds) {
        int ready[2], go[2];
        if (pipe(ready) != 0 || pipe(go) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            ::close(go[1]);
            const int fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT, 0644);
            struct flock whole {};
            whole.l_type = F_WRLCK;
            whole.l_whence = SEEK_SET;
            char byte = 'l';
            if (fd < 0 || fcntl(fd, F_SETLKW, &whole) != 0 || ::write(ready[1], &byte, 1) != 1)
                _exit(1);
            while (::read(go[0], &byte, 1) < 0 && errno == EINTR) {
            }
            _exit(::write(fd, adds.data(), adds.size()) == static_cast<ssize_t>(adds.size()) ? 0
                                                                                             : 1);
        }
        ::close(ready[1]);
        ::close(go[0]);
        char byte = 0;
        locked_ = ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
        go_ = go[1];
    }
    ~LockHolder() { let_go(); }

    bool locked() const { return locked_; }
    // Lets the holder add its text and end; its exit status.
    int let_go() {
        if (pid_ <= 0)
            return -1;
        ::close(go_);
        const int status = qc_test::wait_status(pid_);
        pid_ = 0;
        return status;
    }

  private:
    pid_t pid_ = 0;
    int go_ = -1;
    bool locked_ = false;
};

TEST(SharedScores, ALineWaitsForTheLockSoTheHeaderIsWrittenOnce) {
    qc_test::TempDir tmp;
    const std::string path = tmp / "scores.csv";
    const std::string bo =
        std::string(pc::score_header()) + "\"Bo\",\"\",\"Add\",1,1,1,1,100,\"\"\r\n";
    LockHolder holder(path, bo);  // finds the file new, as the other does
    ASSERT_TRUE(holder.locked());
    std::string why = "not yet";
    const auto start = std::chrono::steady_clock::now();
    std::thread appending([&] { why = pc::append_score(path, ANN); });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(qc_test::contents(path), "");  // still waiting
    EXPECT_EQ(holder.let_go(), 0);
    appending.join();
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
    EXPECT_EQ(why, "");
    EXPECT_EQ(qc_test::contents(path), bo + pc::score_csv_line(ANN));
}

TEST(SharedScores, ALockNeverLetGoIsWaitedForAFewSecondsOnly) {
    qc_test::TempDir tmp;
    const std::string path = tmp / "scores.csv";
    LockHolder holder(path, "");
    ASSERT_TRUE(holder.locked());
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(pc::append_score(path, ANN), "another run kept it locked for 5 s");
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, std::chrono::milliseconds(4900));
    EXPECT_LE(waited, std::chrono::milliseconds(7000));
    EXPECT_EQ(qc_test::contents(path), "");
}

TEST(SharedScores, WhoElseMayAddIsTheFoldersToSay) {
    qc_test::TempDir tmp;
    const mode_t old = umask(002);  // a lab's shared folder: the group adds too
    EXPECT_EQ(pc::append_score(tmp / "scores.csv", ANN), "");
    umask(old);
    struct stat info {};
    ASSERT_EQ(stat((tmp / "scores.csv").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0664u);
}

// The tutor started once the barrier opens: every child waits on one pipe,
// which opens for all of them at once when the test closes its end.
pid_t start_behind(int barrier[2], const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        ::close(barrier[1]);
        char byte;
        while (::read(barrier[0], &byte, 1) < 0 && errno == EINTR) {
        }
        const int null = ::open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

TEST(SharedScores, ThirtyTutorsPrintIntoOneNewFolderAtOnce) {
    constexpr int TUTORS = 30;
    qc_test::TempDir tmp;
    const std::string folder = tmp / "lab/reports";  // made by the tutors themselves
    int barrier[2];
    ASSERT_EQ(pipe2(barrier, O_CLOEXEC), 0);
    std::vector<pid_t> tutors;
    std::set<std::string> names;
    for (int k = 0; k < TUTORS; ++k) {
        const std::string name = "S" + std::to_string(100 + k);
        names.insert(name);
        // Solve It of the first topic: one problem missed, Esc, no retake, print, the menu.
        const std::string keys = name +
                                 "<Enter>12/22<Enter>n<Enter><Enter><Enter><Enter>3<Enter><Enter>"
                                 "12<Enter>13<Enter><Enter><Enter><Esc>nP<Enter>n<Esc>";
        tutors.push_back(start_behind(barrier, {QC_BUILD_DIR "/quad-crusher", "--backend",
                                                "headless", "--printer", folder, "--keys", keys}));
        ASSERT_GT(tutors.back(), 0);
    }
    ::close(barrier[0]);
    ::close(barrier[1]);  // all go
    for (pid_t tutor : tutors)
        EXPECT_EQ(qc_test::wait_status(tutor), 3);  // the script ran out after the run

    std::set<std::string> reports, named;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string file = entry.path().filename().string();
        if (file == pc::SCORES_FILE)
            continue;
        reports.insert(file);
        const std::string text = qc_test::contents(entry.path().string());
        named.insert(text.substr(text.find("NAME: ") + 6, 4));
    }
    EXPECT_EQ(reports.size(), static_cast<std::size_t>(TUTORS));
    for (int n = 1; n <= TUTORS; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "report-%04d.txt", n);
        EXPECT_TRUE(reports.contains(name)) << name;
    }
    EXPECT_EQ(named, names);  // each tutor's report its own

    const std::string scores = qc_test::contents(folder + "/" + pc::SCORES_FILE);
    EXPECT_EQ(scores.rfind(pc::score_header(), 0), 0u);
    EXPECT_EQ(scores.find(pc::score_header(), 1), std::string::npos) << scores;
    std::vector<quad_disk::ScoreRun> runs;
    std::vector<std::string> notes;
    quad_disk::read_score_text("scores.csv", scores, runs, notes);
    EXPECT_TRUE(notes.empty()) << notes[0];
    std::set<std::string> scored;
    for (const quad_disk::ScoreRun& run : runs)
        scored.insert(run.name);
    EXPECT_EQ(runs.size(), static_cast<std::size_t>(TUTORS));
    EXPECT_EQ(scored, names);
}

}  // namespace
