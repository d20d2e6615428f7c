// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

std::string ScreenText::at(int row, int column, int count) const {
    auto it = rows.find(row);
    std::string line = it == rows.end() ? std::string() : it->second;
    line.resize(40, ' ');
    if (column < 0 || column >= 40)
        return "";
    return line.substr(column, count);
}

bool ScreenText::shows(const std::string& text) const {
    for (const auto& [row, line] : rows)
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}

const ScreenText* SavedScreens::first_showing(const std::string& text) const {
    for (const std::string& name : names)
        if (shots.at(name).shows(text))
            return &shots.at(name);
    return nullptr;
}

SavedScreens read_screen_text(const std::string& path) {
    SavedScreens screens;
    std::ifstream in(path);
    // "# NAME" opens a screen; "ROW COL TEXT" lines follow.
    std::string line;
    ScreenText* screen = nullptr;
    while (std::getline(in, line)) {
        if (line.rfind("# ", 0) == 0) {
            std::string name = line.substr(2);
            screens.names.push_back(name);
            screen = &screens.shots[name];
            *screen = ScreenText{};
            continue;
        }
        std::istringstream fields(line);
        int row, column;
        if (screen == nullptr || !(fields >> row >> column))
            continue;
        fields.get();  // the one blank before the text
        std::string text;
        std::getline(fields, text);
        std::string& grid = screen->rows[row];
        grid.resize(40, ' ');
        for (size_t i = 0; i < text.size() && column + i < 40; i++)
            grid[column + i] = text[i];
    }
    return screens;
}

ProgramRun run_program(const std::vector<std::string>& options, const std::string& keys,
                       const std::string& work_dir, const std::string& cwd) {
    namespace fs = std::filesystem;
    fs::create_directories(work_dir);
    std::string text_file = work_dir + "/screen.txt";
    std::string output_file = work_dir + "/stdout.txt";
    fs::remove(text_file);
    std::vector<std::string> args = {
        QC_BUILD_DIR "/quad-crusher", "--backend",     "headless", "--keys", keys, "--screenshots",
        work_dir + "/shots",          "--screen-text", text_file};
    args.insert(args.end(), options.begin(), options.end());

    ProgramRun run;
    pid_t child = fork();
    if (child == 0) {
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        if (chdir(cwd.c_str()) != 0 || !std::freopen(output_file.c_str(), "w", stdout))
            _exit(127);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int wstatus = 0;
    waitpid(child, &wstatus, 0);
    run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;

    run.screens = read_screen_text(text_file);
    std::ifstream output(output_file);
    run.output.assign(std::istreambuf_iterator<char>(output), {});
    return run;
}
