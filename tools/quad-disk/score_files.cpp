// SPDX-License-Identifier: GPL-3.0-or-later
#include "quad-disk/score_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>

#include "platform/host/file_lock.h"
#include "platform/host/host_file.h"
#include "platform/host/score_file.h"

namespace quad_disk {

namespace fs = std::filesystem;

namespace {

// A class's file of many terms is a few megabytes; anything far larger is not one.
constexpr std::size_t MAX_SCORES_BYTES = std::size_t{64} << 20;
// A tutor holds the lock for one line; only a lock a lost machine left on
// the file server lasts this long, and the file is then read as it stands.
constexpr int READ_LOCK_WAIT_MS = 5000;

struct Search {
    std::vector<std::string>& files;
    std::vector<std::string>& notes;
    std::set<std::string> seen;  // the real paths of the folders and files taken
    bool whole = true;

    // Whether path is met for the first time (a link or an overlapping path
    // may lead to it again).
    bool first_time(const fs::path& path) {
        std::error_code ec;
        return seen.insert(fs::canonical(path, ec).string()).second;
    }

    void folder(const fs::path& dir) {
        std::error_code ec;
        std::vector<fs::path> entries;
        for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
            entries.push_back(it->path());
        }
        if (ec) {
            notes.push_back(dir.string() + ": error: the folder cannot be read (" + ec.message() +
                            ")");
            whole = false;
        }
        std::sort(entries.begin(), entries.end());
        for (const fs::path& entry : entries) {
            if (fs::is_directory(entry, ec)) {
                if (first_time(entry)) {
                    folder(entry);
                }
            } else if (entry.filename() == pc::SCORES_FILE && fs::is_regular_file(entry, ec) &&
                       first_time(entry)) {
                files.push_back(entry.string());
            }
        }
    }
};

}  // namespace

bool find_score_files(const std::vector<std::string>& paths, std::vector<std::string>& files,
                      std::vector<std::string>& notes) {
    Search search{files, notes, {}, true};
    for (const std::string& path : paths) {
        std::error_code ec;
        const fs::file_status status = fs::status(path, ec);
        if (fs::is_directory(status)) {
            if (search.first_time(path)) {
                search.folder(path);
            }
        } else if (fs::exists(status)) {
            // A file named by its own path is read whatever its name.
            if (search.first_time(path)) {
                files.push_back(path);
            }
        } else {
            notes.push_back(path + ": error: no such file or folder");
            search.whole = false;
        }
    }
    return search.whole;
}

bool read_score_file(const std::string& path, std::string& text, std::vector<std::string>& notes) {
    const int fd = pc::open_regular_file(path);
    if (fd < 0) {
        notes.push_back(
            path + ": error: " + (errno == EINVAL ? "not a plain file" : std::strerror(errno)));
        return false;
    }
    // Beside the tutors that add to it, the file is read between their lines.
    if (pc::lock_whole_file(fd, true, READ_LOCK_WAIT_MS) == pc::FileLock::busy) {
        notes.push_back(path + ": read while another run kept it locked");
    }
    struct stat info {};
    errno = 0;
    const bool whole = fstat(fd, &info) == 0 &&
                       static_cast<unsigned long long>(info.st_size) <= MAX_SCORES_BYTES &&
                       pc::read_bounded(fd, MAX_SCORES_BYTES, text);
    const int error = errno;
    ::close(fd);
    if (!whole) {
        notes.push_back(path + ": error: " +
                        (error != 0 ? std::string(std::strerror(error))
                                    : "more than " + std::to_string(MAX_SCORES_BYTES >> 20) +
                                          " MiB, too large for a scores file"));
    }
    return whole;
}

}  // namespace quad_disk
