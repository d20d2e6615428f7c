// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/record_writer.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace test_support {

// Builds record files in memory, intact or damaged, and writes them to disk. record_image lays out
// the count, offsets and strings, and bytes joins these parts, each table entry low byte first
// whatever the host's order. The join checks no lengths or offsets, which lets broken_record_files
// alter one part of an image and still get a file from it.
std::string RecordImage::bytes() const {
    std::string file = header;
    for (std::uint16_t entry : table) {
        file += static_cast<char>(entry & 0xFF);
        file += static_cast<char>(entry >> 8);
    }
    return file + body;
}

RecordImage record_image(const std::vector<Record>& records) {
    RecordImage image;
    char count[8];
    // The modulo keeps the count to four digits, so it fills exactly four characters: two records
    // give three blanks and a 2.
    std::snprintf(count, sizeof count, "%4d", static_cast<int>(records.size()) % 10000);
    image.header = count;
    image.table.assign(256, 0);
    // Offsets count from the start of the file: 4 count bytes and 256 entries of 2 bytes make 516.
    int offset = 516;
    image.table[0] = static_cast<std::uint16_t>(offset);
    for (std::size_t n = 0; n < records.size(); ++n) {
        for (const std::string& s : records[n]) {
            image.body += s;
            image.body += '\0';
        }
        offset = 516 + static_cast<int>(image.body.size());
        // Entry n + 1 is both the end of record n and the start of the next. The records {"x+1",
        // "y"} and {"abc"} take 6 and 4 bytes, giving 516, 522, 526.
        if (n + 1 < image.table.size()) {
            image.table[n + 1] = static_cast<std::uint16_t>(offset);
        }
    }
    return image;
}

std::string record_file_bytes(const std::vector<Record>& records) {
    return record_image(records).bytes();
}

void write_file(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
}

void write_record_file(const std::string& path, const std::vector<Record>& records) {
    write_file(path, record_file_bytes(records));
}

std::vector<BrokenFile> broken_record_files() {
    const std::vector<Record> good = {{"x+1", "y"}, {"abc"}};
    // Each call starts from a fresh image, so one case's damage never reaches the next.
    auto broken = [&](auto change) {
        RecordImage image = record_image(good);
        change(image);
        return image.bytes();
    };
    std::string whole = record_file_bytes(good);
    return {
        {"a count above 255", broken([](RecordImage& i) { i.header = " 256"; }), 0},
        {"offsets that decrease",
         broken([](RecordImage& i) { i.table[2] = static_cast<std::uint16_t>(i.table[1] - 1); }),
         0},
        {"an offset of 32768", broken([](RecordImage& i) { i.table[2] = 32768; }), 0},
        {"an offset past the end of the file",
         broken([](RecordImage& i) { i.table[2] = static_cast<std::uint16_t>(i.table[2] + 1); }),
         0},
        {"a file shorter than its header", whole.substr(0, 3), 0},
        {"a file shorter than its table", whole.substr(0, 300), 0},
        {"a file shorter than its records", whole.substr(0, whole.size() - 2), 0},
        {"a last string without its NUL",
         broken([](RecordImage& i) { i.body[i.body.size() - 1] = 'c'; }), 2},
    };
}

}  // namespace test_support
