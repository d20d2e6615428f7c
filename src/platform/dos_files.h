// The open files of the program, as DOS handles: small numbers into a table of
// bounded size (DOS gave a program 20; the lesson holds one or two at a time).
#pragma once

#include <array>
#include <cstdio>
#include <string>

namespace pc {

class FileTable {
  public:
    static constexpr int MAX_FILES = 16;

    FileTable() = default;
    FileTable(const FileTable&) = delete;
    FileTable& operator=(const FileTable&) = delete;
    ~FileTable() { close_all(); }

    // A handle for a regular host file opened for reading, or -1.
    int open(const std::string& host_path);
    int read(int handle, void* buffer, int count);
    bool seek(int handle, long offset);
    void close(int handle);
    void close_all();

  private:
    std::FILE* file(int handle) const;
    std::array<std::FILE*, MAX_FILES> files_{};
};

}  // namespace pc
