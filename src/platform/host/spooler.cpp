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

extern char** environ;

namespace pc {

namespace {

// lp answers at once when the spooler is up, and in a few seconds when it is
// not; past this it has hung, and the student is not kept waiting on it.
constexpr int LP_TIMEOUT_MS = 20'000;
// Enough of lp's message for one line of the program's own.
constexpr std::size_t MAX_MESSAGE = 300;

// The first line of what lp said, with its control bytes left out.
std::string first_line(const std::string& said) {
    std::string line;
    for (char c : said.substr(0, said.find('\n')))
        if (static_cast<unsigned char>(c) >= ' ' && c != 0x7F)
            line += c;
    return line;
}

// Reads what the child writes on the pipe until it closes it or the time runs
// out; false on the time running out.
bool read_until_closed(int fd, std::string& said) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(LP_TIMEOUT_MS);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd waiting{fd, POLLIN, 0};
        const int ready = poll(&waiting, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return ready != 0;
        char buffer[512];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return true;
        if (said.size() < MAX_MESSAGE)  // the rest is read and dropped, so lp never blocks
            said.append(buffer, static_cast<std::size_t>(n));
    }
}

}  // namespace

std::string spool_report(const std::string& relative) {
    // Absolute, so that no folder name can pass for an option of lp's.
    std::error_code ec;
    const std::string path = std::filesystem::absolute(relative, ec).string();
    if (ec)
        return ec.message();
    int pipe_fds[2];
    if (pipe2(pipe_fds, O_CLOEXEC) != 0)
        return std::strerror(errno);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], 2);
    const char* argv[] = {"lp", path.c_str(), nullptr};
    pid_t child = 0;
    const int spawned =
        posix_spawnp(&child, "lp", &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe_fds[1]);
    if (spawned != 0) {
        ::close(pipe_fds[0]);
        return spawned == ENOENT
                   ? "there is no lp command (Debian's cups-client package has it)"
                   : std::string("lp could not be started: ") + std::strerror(spawned);
    }
    std::string said;
    const bool answered = read_until_closed(pipe_fds[0], said);
    ::close(pipe_fds[0]);
    if (!answered)
        kill(child, SIGKILL);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!answered)
        return "lp gave no answer in " + std::to_string(LP_TIMEOUT_MS / 1000) + " s";
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return {};
    const std::string message = first_line(said);
    if (!message.empty())
        return message;
    if (WIFSIGNALED(status))
        return "lp was ended by signal " + std::to_string(WTERMSIG(status));
    return "lp ended with status " + std::to_string(WEXITSTATUS(status));
}

}  // namespace pc
