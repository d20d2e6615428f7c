// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/host/score_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include "platform/host/file_lock.h"

namespace pc {
namespace {

// How long a run waits for the others adding to the file: they hold it for a
// line each, so only a lock a lost machine left on the server lasts this long.
constexpr int SCORE_LOCK_WAIT_MS = 5000;

std::string_view trimmed(const char* text) {
    std::string_view view = text != nullptr ? text : "";
    const std::size_t first = view.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return view.substr(first, view.find_last_not_of(' ') - first + 1);
}

std::string text_field(const char* text) {
    std::string_view field = trimmed(text);
    std::string quoted = "\"";
    if (!field.empty() && std::string_view("=+-@").find(field.front()) != std::string_view::npos)
        quoted += '\'';
    for (char c : field) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

}  // namespace

const char* score_header() {
    return "name,date,file,first problem,last problem,attempted,correct,percentage,"
           "missed problems,printed\r\n";
}

std::string score_csv_line(const ScoreLine& score) {
    const bool any = score.attempted > 0;
    const std::string fields[] = {text_field(score.name),
                                  text_field(score.date),
                                  text_field(score.file),
                                  any ? std::to_string(score.first) : "",
                                  any ? std::to_string(score.last) : "",
                                  std::to_string(score.attempted),
                                  std::to_string(score.correct),
                                  std::to_string(score.percentage),
                                  text_field(score.missed),
                                  score.printed ? "yes" : "no"};
    std::string line;
    for (const std::string& field : fields)
        line += (&field == &fields[0] ? "" : ",") + field;
    return line + "\r\n";
}

std::string append_score(const std::string& path, const ScoreLine& score) {
    // O_APPEND: each line goes at the end in one write, even with another run
    // of the tutor adding its own; O_NOFOLLOW: never through a link. Who else
    // may add to it is the folder's to say (its umask or default ACL): a lab's
    // shared folder lets every student's tutor add to the file the first made.
    const int fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return std::strerror(errno);
    // Held from the size seen to the line written, so that of the tutors that
    // find the file new, one writes the header; on a file server the lock also
    // brings the size up to date.
    const FileLock lock = lock_whole_file(fd, false, SCORE_LOCK_WAIT_MS);
    if (lock == FileLock::busy || lock == FileLock::failed) {
        const std::string why = lock == FileLock::busy
                                    ? "another run kept it locked for " +
                                          std::to_string(SCORE_LOCK_WAIT_MS / 1000) + " s"
                                    : std::strerror(errno);
        ::close(fd);
        return why;
    }
    struct stat status {};
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return "it is not a plain file";
    }
    std::string text;
    if (status.st_size == 0) {
        text = score_header();
    } else {
        // A last line cut short (a full disk, an editor) gets its end first.
        char last = '\n';
        if (pread(fd, &last, 1, status.st_size - 1) == 1 && last != '\n')
            text = "\r\n";
    }
    text += score_csv_line(score);
    const ssize_t written = ::write(fd, text.data(), text.size());
    std::string why;
    if (written != static_cast<ssize_t>(text.size())) {
        why = written < 0 ? std::strerror(errno) : "the disk is full";
        // Take back a part line, unless another run has added after it.
        struct stat now {};
        if (written > 0 && fstat(fd, &now) == 0 && now.st_size == status.st_size + written &&
            ftruncate(fd, status.st_size) != 0)
            why += "; a part of the line is left at the end";
    }
    if (::close(fd) != 0 && why.empty())
        why = std::strerror(errno);
    return why;
}

}  // namespace pc
