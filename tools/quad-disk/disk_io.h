// SPDX-License-Identifier: GPL-3.0-or-later
// The tool's own reading and writing of files. It reads only regular files, and
// never more bytes than the caller allows, so that a stray huge file, a FIFO or
// a device is refused rather than read; it writes a file as a new one renamed
// into place, so that a link found where a file goes is replaced, not followed,
// and a device or a FIFO found there is refused, never replaced.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace quad_disk {

// The most bytes a source is read to: far beyond any disk's worth of records.
constexpr std::size_t MAX_SOURCE_BYTES = std::size_t{16} << 20;

// The bytes of the regular file at path, if it holds at most max of them; else
// false, with the reason in fault. too_big is the text after the file's size
// when it holds more ("N" + too_big).
bool read_bounded(const std::string& path, std::size_t max, const char* too_big, std::string& bytes,
                  std::string& fault);

struct OutputFile {
    std::string name;
    std::string bytes;
};

// Writes every file into the folder dir, made if missing. All are written to new
// files first and renamed over their names only when every one was written, so
// that a failure leaves no file changed. False with the path and the reason.
bool write_files(const std::string& dir, const std::vector<OutputFile>& files, std::string& where,
                 std::string& fault);

// Writes a file that must not exist yet, not even as a link; false with the reason.
bool write_new_file(const std::string& path, const std::string& bytes, std::string& fault);

}  // namespace quad_disk
