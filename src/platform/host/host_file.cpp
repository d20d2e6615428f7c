// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/host/host_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>

namespace pc {
namespace {

// The real path of path (links resolved), or "" when it has none.
std::string real_path(const std::string& path) {
    std::unique_ptr<char, decltype(&std::free)> real(realpath(path.c_str(), nullptr), std::free);
    return real ? std::string(real.get()) : std::string();
}

// The real paths of the folders files are opened in: the disk's, the drives',
// the places typed. A folder is the person's choice and does not change while
// the tutor runs, while every problem opens a file or two in it, and taking a
// real path reads every link of the way. A folder that has none yet (a disk
// not inserted) is looked up again next time. The few folders of a run fit;
// should a run type many, the list starts afresh.
constexpr std::size_t MAX_KNOWN_FOLDERS = 64;

// The real path of folder with a slash at its end, or "" when it has none.
std::string real_folder(const std::string& folder) {
    static std::map<std::string, std::string> known;
    // A relative folder by its absolute path: the current directory may move.
    std::error_code ec;
    const std::string key = folder.empty() || folder[0] == '/'
                                ? folder
                                : std::filesystem::absolute(folder, ec).string();
    if (auto it = known.find(key); !ec && it != known.end())
        return it->second;
    std::string real = real_path(folder.empty() ? "/" : folder);
    if (real.empty())
        return real;
    if (real.back() != '/')
        real += '/';
    if (known.size() >= MAX_KNOWN_FOLDERS)
        known.clear();
    if (!ec)
        known.emplace(key, real);
    return real;
}

// The real path of the file at path, inside the folder whose real path is
// real_folder, and what lies there now (info): a plain entry of the folder is
// that folder's real path and its name, seen without reading a link; a link,
// or a path further down, is resolved in full. Empty when there is none.
std::string real_file_path(const std::string& folder, const std::string& real_folder,
                           const std::string& path, struct stat& info) {
    const std::string name = path.substr(std::min(path.size(), folder.size() + 1));
    if (path.compare(0, folder.size(), folder) == 0 && path.size() > folder.size() &&
        path[folder.size()] == '/' && !name.empty() && name.find('/') == std::string::npos &&
        name != "." && name != ".." && lstat((real_folder + name).c_str(), &info) == 0 &&
        S_ISREG(info.st_mode))
        return real_folder + name;
    std::string real = real_path(path);
    return !real.empty() && stat(real.c_str(), &info) == 0 ? real : std::string();
}

int refuse(int fd, int error) {
    close(fd);
    errno = error;
    return -1;
}

// open_regular_file, with what was opened in info.
int open_regular(const std::string& path, struct stat& info) {
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    if (fstat(fd, &info) != 0)
        return refuse(fd, errno);
    if (!S_ISREG(info.st_mode))
        return refuse(fd, S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
    // Reads of a regular file never block; clear the flag all the same (the
    // only status flag it was opened with), so the descriptor behaves as a
    // plain one.
    if (fcntl(fd, F_SETFL, 0) != 0)
        return refuse(fd, errno);
    return fd;
}

}  // namespace

int open_regular_file(const std::string& path) {
    struct stat info;
    return open_regular(path, info);
}

int open_inside(const std::string& folder, const std::string& path) {
    struct stat opened;
    int fd = open_regular(path, opened);
    if (fd < 0)
        return -1;
    const std::string inside_folder = real_folder(folder);
    if (inside_folder.empty())
        return refuse(fd, EACCES);
    struct stat inside;
    const std::string real_file = real_file_path(folder, inside_folder, path, inside);
    if (real_file.empty() || real_file.compare(0, inside_folder.size(), inside_folder) != 0)
        return refuse(fd, EACCES);
    // What was opened must be the file found inside, not one that a link
    // pointed at a moment earlier.
    if (opened.st_dev != inside.st_dev || opened.st_ino != inside.st_ino)
        return refuse(fd, EACCES);
    return fd;
}

bool read_bounded(int fd, std::size_t max_bytes, std::string& bytes) {
    bytes.clear();
    char buffer[4096];
    for (;;) {
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        if (static_cast<std::size_t>(n) > max_bytes - bytes.size())
            return false;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

}  // namespace pc
