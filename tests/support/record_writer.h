// SPDX-License-Identifier: GPL-3.0-or-later
// Record files for tests: written from lists of strings, and broken on purpose.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace test_support {

// One record: its strings, each stored with a NUL after it.
using Record = std::vector<std::string>;

// A record file taken apart: the four count bytes, the 256 table entries and the
// bytes from offset 516 on. Tests change one part to break a file.
struct RecordImage {
    std::string header;                // four bytes
    std::vector<std::uint16_t> table;  // 256 entries
    std::string body;                  // everything after the table
    std::string bytes() const;         // the whole file
};

// The file as the teachers' tool writes it: the count right-aligned in four bytes,
// the records back to back from offset 516, unused entries 0.
RecordImage record_image(const std::vector<Record>& records);
std::string record_file_bytes(const std::vector<Record>& records);

void write_file(const std::string& path, const std::string& bytes);
void write_record_file(const std::string& path, const std::vector<Record>& records);

// Files that break the layout, each the good file of two records {"x+1", "y"}
// and {"abc"} broken one way, with the record that may not be read from it
// (0: neither may).
struct BrokenFile {
    const char* what;
    std::string bytes;
    int record;
};
std::vector<BrokenFile> broken_record_files();

}  // namespace test_support
