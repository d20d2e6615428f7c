// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of the record reader that need no file: the count, splitting and folding.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/record_file.h"

namespace {

// Tests parse_record_count and split_record on bytes in memory. Split copies a record into its own
// buffer, sets the global keep_case for the one call and counts the pointers before the closing
// nullptr. Splitting works in place: the pointers lead into the copied bytes, and folding changes
// those same bytes.
TEST(RecordCount, ReadsTheFourHeaderBytesAsAtoiDoes) {
    const struct {
        const char* header;
        int count;
    } cases[] = {{"  12", 12}, {"12  ", 12}, {"0012", 12}, {"+12 ", 12},  {"-3  ", -3},
                 {"    ", 0},  {"\t 7x", 7}, {"x123", 0},  {"1234", 1234}};
    // No limit is applied at this level: 1234 comes back as it is, while count_records refuses
    // anything above 255.
    for (const auto& c : cases) {
        EXPECT_EQ(parse_record_count(reinterpret_cast<const unsigned char*>(c.header)), c.count)
            << '"' << c.header << '"';
    }
}

struct Split {
    char bytes[32];
    char* list[8];
    // A record may have up to 32 bytes and seven strings, as the eighth slot is for the nullptr.
    int split(const std::string& record, int fold_off = 0) {
        std::memcpy(bytes, record.data(), record.size());
        keep_case = fold_off;
        split_record(bytes, list, static_cast<int>(record.size()));
        keep_case = 0;
        int n = 0;
        while (list[n] != nullptr) {
            ++n;
        }
        return n;
    }
};

TEST(SplitRecord, EmptyRecordGivesOnlyTheTerminator) {
    Split s;
    EXPECT_EQ(s.split(""), 0);
}

TEST(SplitRecord, EmptyStringsAreStrings) {
    Split s;
    ASSERT_EQ(s.split(std::string("x\0\0y\0", 5)), 3);
    EXPECT_STREQ(s.list[0], "x");
    EXPECT_STREQ(s.list[1], "");
    EXPECT_STREQ(s.list[2], "y");
    EXPECT_EQ(s.list[0], s.bytes);  // the strings are the record's own bytes
    // x and its NUL take bytes 0 and 1, the empty string is the NUL at 2, and y follows at 3.
    EXPECT_EQ(s.list[2], s.bytes + 3);
}

TEST(SplitRecord, FoldsCapitalsOnlyAndKeepsFixedMarks) {
    Split s;
    // GCF(A), a fixed capital A, markup, digits, CR LF and 0x1A
    std::string record("GCF(A)\0\xC1\x01Z2\x02\r\n\x1A\xDA\0", 17);
    ASSERT_EQ(s.split(record), 2);
    EXPECT_STREQ(s.list[0], "gcf(a)");
    EXPECT_STREQ(s.list[1], "\xE1\x01z2\x02\r\n\x1A\xFA");
}

TEST(SplitRecord, KeepCaseLeavesEveryByte) {
    Split s;
    std::string record("GCF(A)\0\xC1\r\n\x1A\0", 12);
    ASSERT_EQ(s.split(record, 1), 2);
    EXPECT_EQ(std::string(s.bytes, 12), record);
}

}  // namespace
