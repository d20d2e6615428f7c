// SPDX-License-Identifier: GPL-3.0-or-later
// A file the program writes for the person who runs it (--trace, --screen-text,
// --wav). It is made when the program starts, so that a path that cannot be
// written is refused before the run; a write that fails later (a full disk) is
// said once on standard error, and the run then ends with status 1 rather than
// pass for one whose record is whole.
#pragma once

#include <cstdio>
#include <string>

namespace pc {

class OutputFile {
  public:
    OutputFile() = default;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile() { close(); }

    // Creates the file, or empties it. False, after saying why on standard
    // error, when it cannot be written; option names it in the message.
    bool open(const char* option, const std::string& path);
    // The stream to write to; null when the file is not open.
    std::FILE* get() const { return file_; }
    // Hands what was written to the system and says so when it failed.
    void flush();
    // Flushes and closes; a failure is said as for flush.
    void close();
    // A write has failed since the file was opened.
    bool failed() const { return failed_; }

  private:
    // Marks the file failed and says so, with errno's text when error is not 0.
    void fail(int error);

    std::string option_, path_;
    std::FILE* file_ = nullptr;
    bool failed_ = false;
};

}  // namespace pc
