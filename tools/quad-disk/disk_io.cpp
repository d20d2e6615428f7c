// SPDX-License-Identifier: GPL-3.0-or-later
#include "quad-disk/disk_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace quad_disk {

namespace fs = std::filesystem;

namespace {

// Closes its descriptor, whatever way the function leaves.
struct Descriptor {
    // A negative value means there is nothing to close. A copy would close the same descriptor
    // twice, so this must not be copied.
    int fd;
    ~Descriptor() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

// write may take only part of the bytes, so each round goes on from done. A signal leads to
// another try, and a result of 0 counts as failure so that the loop cannot spin.
bool write_all(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

bool write_new_file(const std::string& path, const std::string& bytes, std::string& fault) {
    Descriptor out{::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666)};
    if (out.fd < 0) {
        fault = errno == EEXIST ? "exists already" : "cannot be written";
        return false;
    }
    bool written = write_all(out.fd, bytes);
    // close can report a write that failed late, so its result counts. Setting fd to -1 keeps the
    // destructor from closing a number that may be in use again.
    int closed = ::close(out.fd);
    out.fd = -1;
    if (!written || closed != 0) {
        ::unlink(path.c_str());
        fault = "cannot be written";
        return false;
    }
    return true;
}

// bytes is meaningful only on true; a failure during the read leaves the buffer at its full
// working size.
bool read_bounded(const std::string& path, std::size_t max, const char* too_big, std::string& bytes,
                  std::string& fault) {
    bytes.clear();
    // Without O_NONBLOCK the open of a FIFO would wait for a writer.
    Descriptor in{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (in.fd < 0) {
        fault = errno == ENOENT ? "no such file" : "cannot be read";
        return false;
    }
    struct stat info {};
    if (::fstat(in.fd, &info) != 0) {
        fault = "cannot be read";
        return false;
    }
    if (S_ISDIR(info.st_mode)) {
        fault = "a folder, not a file";
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        fault = "not a regular file (a FIFO, a device or a socket), so it is not read";
        return false;
    }
    // Refused on the reported size, before a buffer is made.
    if (static_cast<unsigned long long>(info.st_size) > max) {
        fault = std::to_string(info.st_size) + too_big;
        return false;
    }
    // One byte more than allowed tells a file that grew since fstat.
    bytes.resize(max + 1);
    std::size_t got = 0;
    while (got < bytes.size()) {
        ssize_t n = ::read(in.fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            fault = "cannot be read";
            return false;
        }
        if (n == 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    // With max = 10 the buffer has 11 bytes, so got = 11 shows that the file is too long without
    // reading the rest.
    if (got > max) {
        fault = "more than " + std::to_string(max) + too_big;
        return false;
    }
    bytes.resize(got);
    return true;
}

bool write_files(const std::string& dir, const std::vector<OutputFile>& files, std::string& where,
                 std::string& fault) {
    std::error_code error;
    fs::create_directories(dir, error);
    if (!fs::is_directory(dir, error)) {
        where = dir;
        fault = "cannot be made a folder";
        return false;
    }
    for (const OutputFile& f : files) {
        fs::path target = fs::path(dir) / f.name;
        if (fs::is_directory(fs::symlink_status(target, error))) {
            where = target.string();
            fault = "a folder stands where the file goes";
            return false;
        }
        // A device, a FIFO or a socket there (itself or at the end of a link:
        // --html /dev/stdout) is no file to replace: renaming over it would take
        // the device's name from everyone, and writing into it is no page kept.
        const fs::file_status found = fs::status(target, error);
        if (fs::exists(found) && !fs::is_regular_file(found) && !fs::is_directory(found)) {
            where = target.string();
            fault = "not a regular file (a device, a FIFO or a socket), so it is not replaced";
            return false;
        }
    }
    std::vector<std::string> made;
    auto discard = [&made] {
        for (const std::string& path : made) {
            ::unlink(path.c_str());
        }
    };
    for (std::size_t k = 0; k < files.size(); ++k) {
        // Dot files are left out of a disk's listing, should one be left behind.
        std::string path =
            (fs::path(dir) / (".quad-disk-" + std::to_string(::getpid()) + "-" + std::to_string(k)))
                .string();
        if (!write_new_file(path, files[k].bytes, fault)) {
            where = (fs::path(dir) / files[k].name).string();
            discard();
            return false;
        }
        made.push_back(path);
    }
    for (std::size_t k = 0; k < files.size(); ++k) {
        // rename replaces a link that stands at the name; it never writes to its target.
        std::string target = (fs::path(dir) / files[k].name).string();
        if (std::rename(made[k].c_str(), target.c_str()) != 0) {
            where = target;
            fault = "cannot be written";
            made.erase(made.begin(), made.begin() + static_cast<long>(k));
            discard();
            return false;
        }
    }
    return true;
}

}  // namespace quad_disk
