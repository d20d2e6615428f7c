// The real window, once: the program runs on a private Xvfb display, a key is
// typed with xdotool, and the trace shows the program read it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_dir.h"

extern char** environ;

namespace {

bool on_path(const std::string& tool) {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path != nullptr ? path : "");
    std::string folder;
    while (std::getline(folders, folder, ':'))
        if (access((folder + "/" + tool).c_str(), X_OK) == 0)
            return true;
    return false;
}

pid_t spawn(std::vector<std::string> args, const std::vector<std::string>& extra_env) {
    std::vector<std::string> env_strings(extra_env);
    for (char** e = environ; *e != nullptr; ++e)
        env_strings.emplace_back(*e);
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
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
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

// Polls until what() holds or the time is up.
template <class F>
bool eventually(F what, std::chrono::milliseconds limit) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (what())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return what();
}

TEST(Window, OpensTakesATypedKeyAndEndsWhenClosed) {
    if (!on_path("Xvfb") || !on_path("xdotool"))
        GTEST_SKIP() << "needs Xvfb and xdotool";
    int n = 0;
    for (n = 150 + getpid() % 300;; ++n)
        if (!std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n)) &&
            !std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock"))
            break;
    std::string display = ":" + std::to_string(n);
    pid_t xvfb = spawn({"Xvfb", display, "-screen", "0", "1024x768x24", "-nolisten", "tcp"}, {});
    ASSERT_GT(xvfb, 0);
    bool up =
        eventually([&] { return std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n)); },
                   std::chrono::seconds(10));

    qc_test::TempDir tmp;
    std::string trace = tmp / "trace.jsonl";
    // The system's display and bus libraries keep a few blocks to the end,
    // which the sanitizer build would count as the program's leaks.
    std::vector<std::string> env = {"DISPLAY=" + display, "SDL_AUDIODRIVER=dummy",
                                    "ASAN_OPTIONS=detect_leaks=0"};
    pid_t program = -1;
    if (up) {
        program = spawn({std::string(QC_BUILD_DIR) + "/quad-crusher", "--trace", trace}, env);
        // The window is up when xdotool finds it mapped; then type into it.
        int found = wait_status(spawn({"xdotool", "search", "--sync", "--onlyvisible", "--name",
                                       "QUAD-CRUSHER", "windowfocus"},
                                      env));
        EXPECT_EQ(found, 0) << "no window";
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_EQ(wait_status(spawn({"xdotool", "key", "--delay", "50", "A"}, env)), 0);
        EXPECT_TRUE(eventually(
            [&] { return contents(trace).find("\"code\":65,\"scan\":30") != std::string::npos; },
            std::chrono::seconds(5)))
            << contents(trace);
        // A window manager's close arrives as the same quit SDL gets here.
        kill(program, SIGTERM);
        EXPECT_EQ(wait_status(program), 0);
    }
    kill(xvfb, SIGTERM);
    wait_status(xvfb);
    ASSERT_TRUE(up) << "Xvfb did not start on " << display;
}

}  // namespace
