// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/records/place_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

#include "platform/host/home_folder.h"
#include "platform/host/host_file.h"

namespace pc {
namespace {

// Another tutor holds the lock only while it writes a small file; one that
// holds it far longer than that has hung, and the place is not kept this time
// rather than the lesson waiting on it.
constexpr int LOCK_TRIES = 400;
constexpr auto LOCK_PAUSE = std::chrono::milliseconds(5);
constexpr int MAX_BAD_NAMES = 1000;

// Renames from to to, never over a file that is there already.
bool rename_new(const std::string& from, const std::string& to) {
#ifdef RENAME_NOREPLACE
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
#endif
    struct stat there {};
    if (lstat(to.c_str(), &there) == 0) {
        errno = EEXIST;
        return false;
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
}

// NAME.bad, then NAME.2.bad, NAME.3.bad, ...: the first that is free.
std::string set_aside(const std::string& path, const char* why) {
    for (int n = 1; n <= MAX_BAD_NAMES; ++n) {
        const std::string bad = path + (n == 1 ? "" : "." + std::to_string(n)) + ".bad";
        if (rename_new(path, bad))
            return path + " was " + why + "; it is set aside as " + bad;
        if (errno != EEXIST && errno != ENOENT && errno != ENOTEMPTY)
            break;
    }
    return path + " was " + why + " and could not be set aside: " + std::strerror(errno);
}

// Reads the file into book; an empty book when there is none. A file that
// cannot be read as a places file is set aside and said in note.
void read_file(const std::string& path, PlaceBook& book, std::string& note) {
    book = {};
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return;
        note = set_aside(path, errno == ELOOP ? "a link" : "unreadable");
        return;
    }
    struct stat status {};
    std::string text;
    const char* why = nullptr;
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        why = "not a plain file";
    else if (!read_bounded(fd, MAX_PLACES_BYTES, text))
        why = "too large or unreadable";
    ::close(fd);
    if (why == nullptr) {
        const BookFault fault = read_book(text, book);
        if (fault != BookFault::none) {
            why = fault_text(fault);
            book = {};
        }
    }
    if (why != nullptr)
        note = set_aside(path, why);
}

// The lock file beside the student's file: the file itself is replaced by each
// write, so a lock on it would lock the old one.
class Lock {
  public:
    explicit Lock(const std::string& path) {
        fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        for (int tries = 0; fd_ >= 0 && tries < LOCK_TRIES; ++tries) {
            if (flock(fd_, LOCK_EX | LOCK_NB) == 0) {
                held_ = true;
                return;
            }
            if (errno != EWOULDBLOCK && errno != EINTR)
                break;
            std::this_thread::sleep_for(LOCK_PAUSE);
        }
        error_ = fd_ < 0 ? std::strerror(errno) : "another tutor of the student holds it";
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    ~Lock() {
        if (fd_ >= 0)
            ::close(fd_);  // closing lets go of the lock
    }
    bool held() const { return held_; }
    const std::string& error() const { return error_; }

  private:
    int fd_ = -1;
    bool held_ = false;
    std::string error_;
};

// Writes text whole to path.new, then renames it over path.
std::string write_whole(const std::string& path, const std::string& text) {
    const std::string fresh = path + ".new";
    const int fd =
        ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return std::strerror(errno);
    std::size_t done = 0;
    int error = 0;
    while (done < text.size() && error == 0) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n > 0)
            done += static_cast<std::size_t>(n);
        else if (n == 0 || errno != EINTR)
            error = n == 0 ? ENOSPC : errno;
    }
    if (error == 0 && fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && std::rename(fresh.c_str(), path.c_str()) != 0)
        error = errno;
    if (error != 0)
        ::unlink(fresh.c_str());
    return error == 0 ? "" : std::strerror(error);
}

}  // namespace

std::string default_places_folder() {
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state != nullptr && state[0] == '/')
        return std::string(state) + "/quad-crusher";
    const std::string home = home_folder();
    return home.empty() ? "" : home + "/.local/state/quad-crusher";
}

std::string PlaceStore::path_of(const std::string& key) const {
    return folder_ + "/" + student_file_name(key);
}

PlaceBook PlaceStore::load(const std::string& key, std::string& note) {
    PlaceBook book;
    read_file(path_of(key), book, note);
    return book;
}

std::string PlaceStore::save(const std::string& key, const std::string& typed_name,
                             const std::map<PlaceKey, Place>& changed, PlaceBook& book,
                             std::string& note) {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    const std::string path = path_of(key);
    const Lock lock(path + ".lock");
    if (!lock.held())
        return "the lock " + path + ".lock: " + lock.error();
    read_file(path, book, note);
    book.student = typed_name;
    for (const auto& [place_key, place] : changed)
        if (book.places.size() < MAX_PLACES || book.places.contains(place_key))
            book.places[place_key] = place;
    return write_whole(path, write_book(book));
}

}  // namespace pc
