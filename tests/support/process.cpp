// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

// Starts child processes for tests and reads back the files they leave. A child from spawn is
// known only by its pid, which wait_status takes to reap it and turn its end into one number.
// PrivateDisplay joins the two around an Xvfb: the constructor spawns it and waits for its socket,
// the destructor ends and reaps it. contents and read_wav report an unreadable file as an empty
// result.
extern char** environ;

namespace qc_test {

bool on_path(const std::string& tool) {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path != nullptr ? path : "");
    std::string folder;
    while (std::getline(folders, folder, ':'))
        if (access((folder + "/" + tool).c_str(), X_OK) == 0)
            return true;
    return false;
}

pid_t spawn(std::vector<std::string> args, const std::vector<std::string>& extra_env,
            const std::string& errors) {
    std::vector<std::string> env_strings(extra_env);
    for (char** e = environ; *e != nullptr; ++e)
        env_strings.emplace_back(*e);
    // Both arrays hold pointers into args and env_strings, so neither vector may change until
    // posix_spawnp has returned.
    std::vector<char*> argv, envp;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : env_strings)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t pid = -1;
    // The error comes back as the return value, and pid is then unspecified, so it is set to -1
    // again.
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

int wait_status(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string contents(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

std::vector<std::int16_t> read_wav(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), {});
    std::vector<std::int16_t> samples;
    // Accepts just the plain 44-byte header with "data" at byte 36; a file with further chunks
    // before it gives no samples.
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(36, 4, "data"))
        return samples;
    // Low byte first: 0x34 0x12 becomes 0x1234. A lone last byte is dropped.
    for (std::size_t i = 44; i + 1 < bytes.size(); i += 2)
        samples.push_back(static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) |
                                                    static_cast<unsigned char>(bytes[i + 1]) << 8));
    return samples;
}

PrivateDisplay::PrivateDisplay() {
    int n = 0;
    // Starting from the pid spreads parallel test processes over the numbers: pid 1234 begins at
    // 150 + 34 = 184.
    for (n = 150 + getpid() % 300;; ++n)
        if (!std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n)) &&
            !std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock"))
            break;
    name_ = ":" + std::to_string(n);
    xvfb_ = spawn({"Xvfb", name_, "-screen", "0", "1024x768x24", "-nolisten", "tcp"}, {});
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Polls every 20 ms for up to 10 seconds; a failed spawn skips the loop and leaves up_ false.
    while (xvfb_ > 0 && !up_ && std::chrono::steady_clock::now() < end) {
        up_ = std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n));
        if (!up_)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

PrivateDisplay::~PrivateDisplay() {
    if (xvfb_ <= 0)
        return;
    kill(xvfb_, SIGTERM);
    wait_status(xvfb_);
}

}  // namespace qc_test
