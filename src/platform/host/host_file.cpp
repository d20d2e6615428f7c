// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/host/host_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>

namespace pc {
namespace {

// The real path of path (links resolved), or "" when it has none.
std::string real_path(const std::string& path) {
    std::unique_ptr<char, decltype(&std::free)> real(realpath(path.c_str(), nullptr), std::free);
    return real ? std::string(real.get()) : std::string();
}

int refuse(int fd, int error) {
    close(fd);
    errno = error;
    return -1;
}

}  // namespace

int open_regular_file(const std::string& path) {
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat info;
    if (fstat(fd, &info) != 0)
        return refuse(fd, errno);
    if (!S_ISREG(info.st_mode))
        return refuse(fd, S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
    // Reads of a regular file never block; clear the flag all the same, so the
    // descriptor behaves as a plain one.
    int flags = fcntl(fd, F_GETFL);
    if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        return refuse(fd, errno);
    return fd;
}

int open_inside(const std::string& folder, const std::string& path) {
    int fd = open_regular_file(path);
    if (fd < 0)
        return -1;
    std::string real_folder = real_path(folder.empty() ? "/" : folder);
    std::string real_file = real_path(path);
    if (real_folder.empty() || real_file.empty())
        return refuse(fd, EACCES);
    if (real_folder.back() != '/')
        real_folder += '/';
    if (real_file.compare(0, real_folder.size(), real_folder) != 0)
        return refuse(fd, EACCES);
    // What was opened must be the file found inside, not one that a link
    // pointed at a moment earlier.
    struct stat opened, inside;
    if (fstat(fd, &opened) != 0 || stat(real_file.c_str(), &inside) != 0 ||
        opened.st_dev != inside.st_dev || opened.st_ino != inside.st_ino)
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
