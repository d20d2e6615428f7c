// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/host/spooler.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>

#include "platform/host/process_setup.h"

extern char** environ;

namespace pc {

namespace {

// How often lp is looked at, and the caller's meanwhile called.
constexpr int LOOK_EVERY_MS = 10;
// Enough of lp's message for one line of the program's own.
constexpr std::size_t MAX_MESSAGE = 300;

std::int64_t wall_ns() {
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

// The first line of what lp said, with its control bytes left out.
std::string first_line(const std::string& said) {
    std::string line;
    for (char c : said.substr(0, said.find('\n')))
        if (static_cast<unsigned char>(c) >= ' ' && c != 0x7F)
            line += c;
    return line;
}

// lp's standard error, read as it comes so that lp never blocks on a full pipe.
class Said {
  public:
    explicit Said(int fd) : fd_(fd) {}
    Said(const Said&) = delete;
    Said& operator=(const Said&) = delete;
    ~Said() { ::close(fd_); }

    // Waits up to ms for lp to say more, and keeps what it said.
    void wait(int ms) {
        pollfd waiting{fd_, POLLIN, 0};
        if (poll(open_ ? &waiting : nullptr, open_ ? 1 : 0, ms) > 0)
            take();
    }
    // What lp wrote before it ended, without waiting for whoever still holds the pipe.
    std::string all() {
        take();
        return text_;
    }

  private:
    void take() {
        char buffer[512];
        for (;;) {
            const ssize_t n = read(fd_, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n == 0)
                open_ = false;  // every writer gone: nothing to wait on any more
            if (n <= 0)
                return;
            if (text_.size() < MAX_MESSAGE)  // the rest is read and dropped
                text_.append(buffer, static_cast<std::size_t>(n));
        }
    }

    int fd_;
    bool open_ = true;
    std::string text_;
};

// Starts lp on path with its standard error on the pipe's end, in a process
// group of its own (so that it can be killed with whatever it starts), with
// the signals it expects; 0 or why not.
int start_lp(const std::string& path, int error_fd, pid_t& child) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, error_fd, 2);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setpgroup(&attributes, 0);
    const sigset_t defaults = ignored_signals();
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF);
    const char* argv[] = {"lp", path.c_str(), nullptr};
    const int spawned =
        posix_spawnp(&child, "lp", &actions, &attributes, const_cast<char**>(argv), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return spawned;
}

}  // namespace

std::string spool_report(const std::string& relative,
                         const std::function<void(std::int64_t ns)>& meanwhile, int timeout_ms) {
    // Absolute, so that no folder name can pass for an option of lp's.
    std::error_code ec;
    const std::string path = std::filesystem::absolute(relative, ec).string();
    if (ec)
        return ec.message();
    // Only the program's end reads without blocking: lp's end stays a plain
    // one, for lp and whatever it starts.
    int pipe_fds[2];
    if (pipe2(pipe_fds, O_CLOEXEC) != 0)
        return std::strerror(errno);
    if (fcntl(pipe_fds[0], F_SETFL, O_NONBLOCK) != 0) {
        const int why = errno;
        ::close(pipe_fds[0]);
        ::close(pipe_fds[1]);
        return std::strerror(why);
    }
    Said said(pipe_fds[0]);
    pid_t child = 0;
    const int spawned = start_lp(path, pipe_fds[1], child);
    ::close(pipe_fds[1]);
    if (spawned != 0)
        return spawned == ENOENT
                   ? "there is no lp command (Debian's cups-client package has it)"
                   : std::string("lp could not be started: ") + std::strerror(spawned);
    const std::int64_t start = wall_ns();
    std::int64_t last = start;
    int status = 0;
    pid_t ended = 0;
    while ((ended = waitpid(child, &status, WNOHANG)) == 0 || (ended < 0 && errno == EINTR)) {
        if (last - start >= std::int64_t{timeout_ms} * 1'000'000) {
            kill(-child, SIGKILL);
            while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
            }
            return "lp gave no answer in " + std::to_string(timeout_ms / 1000) + " s";
        }
        said.wait(LOOK_EVERY_MS);
        const std::int64_t now = wall_ns();
        meanwhile(now - last);
        last = now;
    }
    if (ended < 0)
        return std::strerror(errno);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return {};
    const std::string message = first_line(said.all());
    if (!message.empty())
        return message;
    if (WIFSIGNALED(status))
        return "lp was ended by signal " + std::to_string(WTERMSIG(status));
    return "lp ended with status " + std::to_string(WEXITSTATUS(status));
}

}  // namespace pc
