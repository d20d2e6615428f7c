// SPDX-License-Identifier: GPL-3.0-or-later
// The open files of the program, as DOS handles: small numbers into a table of
// bounded size (DOS gave a program 20; the lesson holds one or two at a time).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/host/dos_path.h"

namespace pc {

class FileTable {
  public:
    static constexpr int MAX_FILES = 16;

    FileTable() = default;
    FileTable(const FileTable&) = delete;
    FileTable& operator=(const FileTable&) = delete;
    ~FileTable() { close_all(); }

    // A handle for the file a DOS path names (see open_dos_file), or -1.
    int open(std::string_view dos_path, const DosDrives& drives);
    // A handle for a font file (see open_font_file), or -1.
    int open_font(std::string_view name, const DosDrives& drives, std::size_t bytes,
                  std::string& note);
    int read(int handle, void* buffer, int count);
    bool seek(int handle, long offset);
    void close(int handle);
    void close_all();

  private:
    // A handle for the open descriptor fd, or -1 (fd closed) when none is free.
    int adopt(int fd);
    // The open file of a handle; null for one out of range or not open.
    std::FILE* file(int handle) const;
    std::array<std::FILE*, MAX_FILES> files_{};
};

// A descriptor, open for reading, of the first regular file that the DOS path
// names and that stays inside the folder it was found in; -1 when none does.
// So a broken entry (a folder, a dangling link, a FIFO) in the current
// directory does not hide a good font beside the program.
int open_dos_file(std::string_view dos_path, const DosDrives& drives);

// A descriptor of the font file a plain name stands for: the first place (see
// plain_name_folders) whose file is bytes long, so that a file of another size
// in the current directory gives way to the font beside the program, as a
// broken entry there does; when no place has one of that size, the first file
// that opens, which loads as far as it goes. -1 when none opens. note is the
// line to say when a file of another size was passed over, else empty.
int open_font_file(std::string_view name, const DosDrives& drives, std::size_t bytes,
                   std::string& note);

// Reads the font file a plain name stands for, found as the lesson finds it,
// into font: up to size bytes, the rest left zero. False when none opens.
bool read_font_file(std::string_view name, const DosDrives& drives, std::uint8_t* font,
                    std::size_t size);

}  // namespace pc
