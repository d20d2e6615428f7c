// SPDX-License-Identifier: GPL-3.0-or-later
#include "quad-disk/record_layout.h"

#include <cstdio>

#include "data/record_file.h"

namespace quad_disk {

const char TOO_MANY_BYTES[] = " bytes; a record file holds at most 32767, where its offsets end";

// A count of 7 becomes three spaces and a 7. The cut keeps the header at four bytes even for a
// number with more digits, since the offset table must begin at byte 4.
std::string canonical_header(int count) {
    char text[16];
    std::snprintf(text, sizeof text, "%4d", count);
    return std::string(text).substr(0, 4);
}

// Each entry is both the end of one record and the start of the next, so 3 records need the 4
// entries 0 to 3.
int used_entries(const RecordFile& file) {
    return file.records.empty() ? 0 : static_cast<int>(file.records.size()) + 1;
}

namespace {

// Entries are two bytes each, low byte first, from byte 4 on: the bytes 4 and 2 give 4 + 2 * 256 =
// 516. Entry 255 ends at byte 515, so callers must first know that the whole head is there.
// Without the unsigned cast a byte above 127 could turn negative.
int entry_at(const std::string& bytes, int k) {
    auto b = [&](int i) { return static_cast<unsigned char>(bytes[i]); };
    return b(4 + 2 * k) | b(5 + 2 * k) << 8;
}

}  // namespace

// Checks every offset in use before it cuts out any bytes. The result is cleared at the start and
// filled as parsing goes on, so after a failure it may hold only some of the parts.
bool parse_record_file(const std::string& bytes, RecordFile& file, std::string& error) {
    file = RecordFile{};
    if (bytes.size() < HEAD_BYTES) {
        error = "the file is shorter than its count and offset table (" +
                std::to_string(bytes.size()) + " of 516 bytes)";
        return false;
    }
    if (bytes.size() > MAX_FILE_BYTES) {
        error = std::to_string(bytes.size()) + TOO_MANY_BYTES;
        return false;
    }
    file.header = bytes.substr(0, 4);
    int count = parse_record_count(reinterpret_cast<const unsigned char*>(bytes.data()));
    if (count > MAX_RECORDS) {
        error = "the count " + std::to_string(count) + " is above " + std::to_string(MAX_RECORDS) +
                ", the most records a file's table holds: the tutor reads none of them";
        return false;
    }
    int size = static_cast<int>(bytes.size());
    int end = HEAD_BYTES;
    if (count > 0) {
        // The loop includes entry count, the end of the last record. Once it is through, the
        // offsets start at or after 516, never fall and stay within the file, which the cuts below
        // depend on. Two equal offsets are allowed and make an empty record.
        for (int k = 0; k <= count; ++k) {
            int e = entry_at(bytes, k);
            std::string which =
                k == 0 ? "record 1 begins" : "record " + std::to_string(k) + " ends";
            if (e >= RECORD_OFFSET_LIMIT) {
                error = which + " at offset " + std::to_string(e) + ", above 32767";
                return false;
            }
            if (k == 0 && e < HEAD_BYTES) {
                error =
                    "record 1 begins at offset " + std::to_string(e) + ", inside the offset table";
                return false;
            }
            if (k > 0 && e < entry_at(bytes, k - 1)) {
                error = which + " at offset " + std::to_string(e) + ", before it begins";
                return false;
            }
            if (e > size) {
                error = which + " at offset " + std::to_string(e) + ", past the end of the file (" +
                        std::to_string(size) + " bytes)";
                return false;
            }
        }
        file.lead = bytes.substr(HEAD_BYTES, entry_at(bytes, 0) - HEAD_BYTES);
        for (int n = 1; n <= count; ++n) {
            int start = entry_at(bytes, n - 1);
            end = entry_at(bytes, n);
            // A NUL in the last byte guarantees that each search below finds one before the record
            // ends.
            if (end > start && bytes[end - 1] != 0) {
                error = "record " + std::to_string(n) + ": its last string has no NUL";
                return false;
            }
            Strings strings;
            for (int p = start; p < end;) {
                std::size_t nul = bytes.find('\0', p);
                strings.push_back(bytes.substr(p, nul - p));
                p = static_cast<int>(nul) + 1;
            }
            file.records.push_back(strings);
        }
    }
    // Without records end is still 516, so everything after the table becomes the tail.
    file.tail = bytes.substr(end);
    // These entries point at nothing, but they are kept so that writing can give back the same
    // bytes.
    for (int k = used_entries(file); k < 256; ++k) {
        file.table[k] = static_cast<std::uint16_t>(entry_at(bytes, k));
    }
    return true;
}

bool write_record_file(const RecordFile& file, std::string& bytes, std::string& error) {
    if (file.records.size() > static_cast<std::size_t>(MAX_RECORDS)) {
        error = std::to_string(file.records.size()) + " records: a file holds at most " +
                std::to_string(MAX_RECORDS);
        return false;
    }
    std::array<std::uint16_t, 256> table = file.table;
    std::string body = file.lead;
    int used = used_entries(file);
    // The offset is noted before the record is added, and the extra last pass only notes where the
    // last record ends. Records holding "AB" and "C", with no lead, give 516, 519 and 521.
    for (int k = 0; k < used; ++k) {
        long offset = HEAD_BYTES + static_cast<long>(body.size());
        if (offset >= RECORD_OFFSET_LIMIT) {
            error = (k == 0 ? std::string("record 1 begins")
                            : "record " + std::to_string(k) + " ends") +
                    " past offset 32767, the most a file's table can point at";
            return false;
        }
        table[k] = static_cast<std::uint16_t>(offset);
        if (k < static_cast<int>(file.records.size())) {
            for (const std::string& s : file.records[k]) {
                body += s;
                body += '\0';
            }
        }
    }
    // A header that was read is written back as it was, whatever its spacing; only an empty one is
    // made from the count.
    std::string header =
        file.header.empty() ? canonical_header(used == 0 ? 0 : used - 1) : file.header;
    bytes = header;
    for (std::uint16_t entry : table) {
        bytes += static_cast<char>(entry & 0xFF);
        bytes += static_cast<char>(entry >> 8);
    }
    bytes += body + file.tail;
    if (bytes.size() > MAX_FILE_BYTES) {
        error = "the file would take " + std::to_string(bytes.size()) + TOO_MANY_BYTES;
        return false;
    }
    return true;
}

}  // namespace quad_disk
