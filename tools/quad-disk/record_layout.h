// SPDX-License-Identifier: GPL-3.0-or-later
// A record file taken apart into the parts a source can state, and put together
// again byte for byte.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/record_file.h"

namespace quad_disk {

using Strings = std::vector<std::string>;  // one record: its strings, without the NULs

struct RecordFile {
    std::string header;                      // the four count bytes
    std::array<std::uint16_t, 256> table{};  // only the entries no record uses are kept
    std::string lead;                        // bytes between the table and record 1
    std::string tail;                        // bytes after the last record
    std::vector<Strings> records;
};

constexpr int HEAD_BYTES = 516;
// No offset reaches past this, so no byte after it is ever read: a longer file
// is refused before it is read.
constexpr int MAX_FILE_BYTES = RECORD_OFFSET_LIMIT - 1;
// What is said of a file with more bytes, after their number.
extern const char TOO_MANY_BYTES[];

// The header the tool writes for a count: right-aligned in four bytes.
std::string canonical_header(int count);
// The number of table entries the records use: count + 1, or none without records.
int used_entries(const RecordFile& file);

// Takes bytes apart; false with a message when they break the layout.
bool parse_record_file(const std::string& bytes, RecordFile& file, std::string& error);
// The bytes of the file; false with a message when the records cannot be laid
// out (more than 255, or past the 16-bit offsets).
bool write_record_file(const RecordFile& file, std::string& bytes, std::string& error);

}  // namespace quad_disk
