// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/host/dos_path.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/host/home_folder.h"

namespace pc {
namespace {

bool exists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

// The entry of folder whose name equals name without regard to case: the exact
// name when it exists, else the first match the folder lists.
std::optional<std::string> match_entry(const std::string& folder, const std::string& name) {
    std::string exact = folder + "/" + name;
    if (exists(exact))
        return exact;
    DIR* dir = opendir(folder.empty() ? "/" : folder.c_str());
    if (dir == nullptr)
        return std::nullopt;
    std::optional<std::string> found;
    while (dirent* entry = readdir(dir))
        if (strcasecmp(entry->d_name, name.c_str()) == 0) {
            found = folder + "/" + entry->d_name;
            break;
        }
    closedir(dir);
    return found;
}

// Follows the names of relative (slash-separated) below base. ".." leads up
// only where the student typed the location (may_go_up); a name from the disk
// never leaves the folder it is looked up in.
std::optional<HostFile> walk(std::string base, std::string_view relative, bool may_go_up) {
    std::string folder = base;
    std::size_t at = 0;
    while (at <= relative.size()) {
        std::size_t slash = relative.find('/', at);
        if (slash == std::string_view::npos)
            slash = relative.size();
        std::string name(relative.substr(at, slash - at));
        at = slash + 1;
        if (name.empty() || name == ".")
            continue;
        if (name == "..") {
            if (!may_go_up)
                return std::nullopt;
            base += "/..";
            continue;
        }
        auto next = match_entry(base, name);
        if (!next)
            return std::nullopt;
        folder = base;
        base = *next;
    }
    return HostFile{folder, base};
}

// Where the names of a DOS path are followed from: the folder the path starts
// in, the rest with slashes, and whether the student typed the whole of it (a
// host path, or a location relative to the current directory).
struct Start {
    std::string base;
    std::string relative;
    bool typed;
};

Start start_of(std::string_view dos_path, const DosDrives& drives) {
    std::string path(dos_path);
    for (char& c : path)
        if (c == '\\')
            c = '/';
    if (dos_path[0] == '~') {
        // With no home folder to be found, "~" is a folder's name like any
        // other, as the shell leaves it; never the root.
        const std::string home = home_folder();
        return {home.empty() ? "~" : home, path.substr(1), true};
    }
    if (dos_path[0] == '/')
        return {"", path, true};
    if (path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]))) {
        int drive = std::toupper(static_cast<unsigned char>(path[0])) - 'A';
        const std::string& folder = drives.drives[static_cast<std::size_t>(drive)];
        return {folder.empty() ? "." : folder, path.substr(2), false};
    }
    if (path[0] == '/')
        return {drives.disk, path.substr(1), false};
    return {".", path, true};
}

}  // namespace

std::vector<std::string> plain_name_folders(const DosDrives& drives) {
    return {".", drives.data_folder};
}

std::vector<HostFile> find_dos_files(std::string_view dos_path, const DosDrives& drives) {
    if (dos_path.empty() || dos_path.size() > MAX_DOS_PATH)
        return {};
    Start start = start_of(dos_path, drives);
    std::vector<HostFile> files;
    if (!start.typed || start.base != ".") {
        if (auto file = walk(start.base, start.relative, start.typed))
            files.push_back(*file);
        return files;
    }
    // A plain name (the fonts) is looked for in each of its places. Only in the
    // first, the current directory, is the location the student's own.
    std::vector<std::string> folders = plain_name_folders(drives);
    for (std::size_t i = 0; i < folders.size(); ++i)
        if (!folders[i].empty())
            if (auto file = walk(folders[i], start.relative, i == 0))
                files.push_back(*file);
    return files;
}

std::string host_folder(std::string_view dos_path, const DosDrives& drives) {
    if (dos_path.empty() || dos_path.size() > MAX_DOS_PATH)
        return "";
    Start start = start_of(dos_path, drives);
    std::size_t slash = start.relative.rfind('/');
    std::string folder = slash == std::string::npos ? "" : start.relative.substr(0, slash);
    auto walked = walk(start.base, folder, start.typed);
    std::string host = walked ? walked->path : start.base + "/" + folder;
    if (host.empty())
        host.push_back('/');
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(host, error);
    std::string shown =
        (error ? std::filesystem::path(host) : absolute).lexically_normal().string();
    while (shown.size() > 1 && shown.back() == '/')
        shown.pop_back();
    return shown;
}

}  // namespace pc
