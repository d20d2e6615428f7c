// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/host/reports_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/host/home_folder.h"
#include "platform/host/host_file.h"

namespace pc {
namespace {

// Chooses the folder for reports and shortens folders for display. desktop_reports_folder builds
// on documents_folder, which reads the settings text with read_small_file, lets
// documents_in_user_dirs pick the value and falls back to the environment and then to home.
// Nothing here creates a folder, and a settings file that cannot be read counts as empty text, so
// the next source is tried.
constexpr const char* REPORTS_FOLDER_NAME = "QUAD-CRUSHER reports";
// user-dirs.dirs holds a line a folder; anything far larger is not one.
constexpr std::size_t MAX_USER_DIRS_BYTES = 64 * 1024;

std::string read_small_file(const std::string& path) {
    std::string text;
    const int fd = open_regular_file(path);
    if (fd < 0)
        return {};
    // Past the limit, text already holds the first part of the file; it is dropped whole, since a
    // later setting, which would count, could be missing from it.
    const bool whole = read_bounded(fd, MAX_USER_DIRS_BYTES, text);
    close(fd);
    return whole ? text : std::string();
}

// A shell word as xdg-user-dirs-update writes it: "$HOME/Documents" or
// "/srv/papers", in double quotes, with backslash escapes.
std::string unquote(std::string_view word, const std::string& home) {
    std::string folder;
    const bool quoted = !word.empty() && word.front() == '"';
    if (quoted)
        word.remove_prefix(1);
    if (word.substr(0, 5) == "$HOME") {
        folder = home;
        word.remove_prefix(5);
    } else if (word.substr(0, 7) == "${HOME}") {
        folder = home;
        word.remove_prefix(7);
    }
    // With home /home/u, the word "$HOME/Papers" in quotes gives /home/u/Papers; whatever follows
    // the closing quote is ignored, while an unquoted word ends at a blank or "#".
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char c = word[i];
        if (quoted ? c == '"' : (c == ' ' || c == '\t' || c == '#'))
            break;
        // An escaped quote is taken literally and does not end the word; a lone backslash at the
        // very end is kept.
        if (c == '\\' && i + 1 < word.size())
            folder += word[++i];
        else
            folder += c;
    }
    return folder;
}

}  // namespace

std::string shown_folder(const std::string& folder) {
    std::error_code ec;
    std::filesystem::path path = std::filesystem::absolute(folder, ec);
    if (ec)
        return folder;
    // Works on the text alone, so the folder need not exist and links keep the names they were
    // given.
    const std::string full = path.lexically_normal().string();
    const std::string shown =
        full.size() > 1 && full.back() == '/' ? full.substr(0, full.size() - 1) : full;
    const std::string home = home_folder();
    if (home.empty() || home == "/")
        return shown;
    if (shown == home)
        return "~";
    // The slash test keeps /home/user2 from being shown as a folder inside /home/user.
    if (shown.size() > home.size() && shown.compare(0, home.size(), home) == 0 &&
        shown[home.size()] == '/')
        return "~" + shown.substr(home.size());
    return shown;
}

std::optional<std::string> documents_in_user_dirs(std::string_view text, const std::string& home) {
    constexpr std::string_view KEY = "XDG_DOCUMENTS_DIR=";
    std::optional<std::string> found;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
        if (line.substr(0, KEY.size()) != KEY)
            continue;
        std::string folder = unquote(line.substr(KEY.size()), home);
        // An empty or relative value also clears an earlier good one, because the last setting
        // decides.
        if (!folder.empty() && folder.front() == '/')
            found = folder;
        else
            found.reset();
    }
    return found;
}

std::string documents_folder() {
    const std::string home = home_folder();
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::string config_folder =
        config != nullptr && config[0] == '/' ? std::string(config) : home + "/.config";
    std::optional<std::string> folder =
        documents_in_user_dirs(read_small_file(config_folder + "/user-dirs.dirs"), home);
    const char* from_environment = std::getenv("XDG_DOCUMENTS_DIR");
    if (!folder && from_environment != nullptr && from_environment[0] == '/')
        folder = from_environment;
    std::error_code ec;
    // With ec, a folder that cannot be examined counts as missing instead of throwing.
    if (folder && std::filesystem::is_directory(*folder, ec))
        return *folder;
    return home;
}

std::string desktop_reports_folder() {
    const std::string folder = documents_folder();
    return folder.empty() ? std::string("reports") : folder + "/" + REPORTS_FOLDER_NAME;
}

}  // namespace pc
