// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/host/output_file.h"

#include <cerrno>
#include <cstring>

namespace pc {

// Writes through one stdio stream and reports its first failure only: flush and close skip fail
// once failed_ is set, and open clears it. The previous file is closed before option_ and path_
// change, so its last error still names the right file.
bool OutputFile::open(const char* option, const std::string& path) {
    close();
    option_ = option;
    path_ = path;
    failed_ = false;
    file_ = std::fopen(path.c_str(), "wb");
    if (file_ == nullptr) {
        fail(errno);
        return false;
    }
    return true;
}

void OutputFile::flush() {
    if (file_ == nullptr)
        return;
    // ferror can hold from an earlier write while this fflush succeeds; a cleared errno keeps a
    // stale reason out of the message.
    errno = 0;
    if ((std::fflush(file_) != 0 || std::ferror(file_)) && !failed_)
        fail(errno);
}

void OutputFile::close() {
    if (file_ == nullptr)
        return;
    flush();
    errno = 0;
    if (std::fclose(file_) != 0 && !failed_)
        fail(errno);
    file_ = nullptr;
}

void OutputFile::fail(int error) {
    failed_ = true;
    std::fprintf(stderr, "quad-crusher: %s: cannot write '%s'%s%s\n", option_.c_str(),
                 path_.c_str(), error != 0 ? ": " : "", error != 0 ? std::strerror(error) : "");
}

}  // namespace pc
