// SPDX-License-Identifier: GPL-3.0-or-later
// The record reader on real files, through the headless machine's DOS files.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "data/disk_error.h"
#include "data/record_file.h"
#include "practice/problem_runner.h"
#include "support/headless.h"
#include "support/record_writer.h"
#include "support/screen.h"
#include "support/temp_dir.h"
#include "text/font.h"

namespace {

using test_support::Record;
using test_support::RecordImage;

// Runs the record reader on files written to a temporary directory, which a headless machine uses
// as its disk. put() writes a file and returns its DOS path, read() expects success and copies the
// strings out, and refused() checks that a failed read left the list and the pool alone. The text
// pool and its top are globals: a successful read appends at text_pool_top, and only
// reset_text_pool() makes the space free again, so tests that look at positions depend on the
// order of their reads. The data disk error screen is tested here too.
class RecordRead : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(pc::testing::start({"--disk", disk_.path()}), -1);
        reset_text_pool();
        keep_case = 0;
    }
    // keep_case is a global that one test leaves at 1; a later suite without this SetUp would
    // otherwise read with folding switched off.
    void TearDown() override { keep_case = 0; }

    std::string put(const std::string& name, const std::string& bytes) {
        test_support::write_file(disk_ / name, bytes);
        return "\\" + name;
    }
    std::string put(const std::string& name, const std::vector<Record>& records) {
        return put(name, test_support::record_file_bytes(records));
    }
    // Reads record n and gives back its strings; fails the test when it is refused.
    std::vector<std::string> read(const std::string& path, int n) {
        int result = read_record(list_, PROBLEM_SLOTS, path.c_str(), n);
        EXPECT_EQ(result, 1) << path << " record " << n;
        std::vector<std::string> strings;
        // The result is tested before list_[i], because a refused read leaves the list as it was
        // and the strings of an earlier read would be returned as new ones.
        for (int i = 0; result == 1 && list_[i] != nullptr; ++i) {
            strings.emplace_back(list_[i]);
        }
        return strings;
    }
    // read_record's result, after checking that the list, the pool and its top
    // are exactly as they were.
    int refused(const std::string& path, int n, int slots = PROBLEM_SLOTS) {
        char pool[TEXT_POOL_SIZE];
        std::memcpy(pool, text_pool, sizeof pool);
        char* top = text_pool_top;
        char* list[PROBLEM_SLOTS];
        // Compares the pointers only; the characters they lead to are covered by the copy of the
        // pool.
        std::memcpy(list, list_, sizeof list);
        int result = read_record(list_, slots, path.c_str(), n);
        EXPECT_EQ(std::memcmp(pool, text_pool, sizeof pool), 0) << path << " record " << n;
        EXPECT_EQ(top, text_pool_top);
        EXPECT_EQ(std::memcmp(list, list_, sizeof list), 0);
        return result;
    }

    qc_test::TempDir disk_;
    char* list_[PROBLEM_SLOTS] = {};
};

TEST_F(RecordRead, CountIsTheHeadersNumber) {
    const struct {
        const char* header;
        int count;
    } cases[] = {{"  12", 12},
                 {"12  ", 12},
                 {"0012", 12},
                 {"+12 ", 12},
                 {"-3  ", -3},
                 {"    ", 0},
                 // A count that no table holds makes the file unreadable, as a
                 // broken one is.
                 {" 255", 255},
                 {" 256", RECORD_MALFORMED},
                 {"9999", RECORD_MALFORMED}};
    for (const auto& c : cases) {
        // The file holds one record whatever its header claims, so a count of 255 shows that
        // count_records goes by the header and does not look for that many records.
        RecordImage image = test_support::record_image({{"a"}});
        image.header = c.header;
        std::string path = put("COUNT", image.bytes());
        EXPECT_EQ(count_records(path.c_str()), c.count) << c.header;
        if (c.count < 1) {
            // With a count of 0 or -3 the header is readable but record 1 lies past the end, so
            // the read reports the range; an unreadable count is reported as a malformed file.
            int refusal = c.count == RECORD_MALFORMED ? RECORD_MALFORMED : RECORD_OUT_OF_RANGE;
            EXPECT_EQ(refused(path, 1), refusal) << c.header;
        }
        // Holds for the malformed headers as well: this call tells whether the file can be opened,
        // not whether its contents make sense.
        EXPECT_TRUE(record_file_opens(path.c_str()));
    }
    // A file shorter than its header holds no count at all.
    EXPECT_EQ(count_records(put("SHORT", "  1").c_str()), RECORD_MALFORMED);
}

TEST_F(RecordRead, OnlyRecordsOneToNAreRead) {
    std::string path = put("FIVE", {{"1"}, {"2"}, {"3"}, {"4"}, {"fifth", "y"}});
    EXPECT_EQ(read(path, 5), (std::vector<std::string>{"fifth", "y"}));
    EXPECT_EQ(refused(path, 0), RECORD_OUT_OF_RANGE);
    EXPECT_EQ(refused(path, 6), RECORD_OUT_OF_RANGE);
    EXPECT_EQ(refused(path, -1), RECORD_OUT_OF_RANGE);
}

TEST_F(RecordRead, EmptyRecordAndEmptyStrings) {
    std::string path = put("EMPTY", {{}, {"x", "", "y"}});
    char* top = text_pool_top;
    EXPECT_TRUE(read(path, 1).empty());
    EXPECT_EQ(list_[0], nullptr);
    // A record without strings stores nothing but the nullptr in the list, so the pool does not
    // grow.
    EXPECT_EQ(text_pool_top, top);
    EXPECT_EQ(read(path, 2), (std::vector<std::string>{"x", "", "y"}));
    // Each string takes its length plus a NUL: 2 bytes for x, 1 for the empty string and 2 for y.
    EXPECT_EQ(text_pool_top, top + 5);
}

TEST_F(RecordRead, RecordsReadWithoutAResetLieBackToBack) {
    std::string path = put("THREE", {{"one"}, {"two", "2"}, {"three"}});
    char* second[PROBLEM_SLOTS];
    ASSERT_EQ(read_record(second, PROBLEM_SLOTS, path.c_str(), 2), 1);
    ASSERT_EQ(read_record(list_, PROBLEM_SLOTS, path.c_str(), 3), 1);
    EXPECT_EQ(second[0], text_pool);
    // "two" and "2" take 4 + 2 bytes with their NULs, so the next record starts at 6, and the 6
    // bytes of "three" bring the top to 12.
    EXPECT_EQ(list_[0], text_pool + 6);
    EXPECT_STREQ(second[0], "two");
    EXPECT_STREQ(second[1], "2");
    EXPECT_STREQ(list_[0], "three");
    EXPECT_EQ(text_pool_top, text_pool + 12);
    reset_text_pool();
    EXPECT_STREQ(list_[0], "three");  // a reset does not clear the bytes
}

TEST_F(RecordRead, LettersFoldUnlessKeepCase) {
    std::string path = put("CASE", {{"GCF(A)", "\xC1=\x01N\x02"}});
    // 0xC1 is a capital A with its high bit set. It folds to 0xE1, a small a with the same bit,
    // while the bytes 1 and 2 around the N stay.
    EXPECT_EQ(read(path, 1), (std::vector<std::string>{"gcf(a)", "\xE1=\x01n\x02"}));
    keep_case = 1;
    // Folding is done while reading, so the same file gives its capitals back as soon as keep_case
    // is set; the file itself is unchanged.
    EXPECT_EQ(read(path, 1), (std::vector<std::string>{"GCF(A)", "\xC1=\x01N\x02"}));
}

// Offsets 0x0A0D and 0x0A1A hold CR LF and 0x1A in the table; the record holds them too.
TEST_F(RecordRead, EveryByteIsData) {
    RecordImage image = test_support::record_image({});
    image.header = "   1";
    image.table[0] = 0x0A0D;
    image.table[1] = 0x0A1A;
    // The body starts at 516, after 4 header bytes and 256 offsets of two bytes, so the padding
    // puts the record at 0x0A0D. Its 13 bytes end at 0x0A1A, the second offset. The length is
    // passed to std::string because the literal contains NULs. Padding with 0x1A, the DOS
    // end-of-file mark for text, makes a text-mode read stop before it reaches the record.
    image.body = std::string(0x0A0D - 516, '\x1A') + std::string("a\r\nb\x1A\0c\r\n\0\x1A\n\0", 13);
    std::string path = put("BYTES", image.bytes());
    EXPECT_EQ(read(path, 1), (std::vector<std::string>{"a\r\nb\x1A", "c\r\n", "\x1A\n"}));
}

TEST_F(RecordRead, MissingFileChangesNothing) {
    EXPECT_LT(count_records("\\NOFILE"), 0);
    EXPECT_FALSE(record_file_opens("\\NOFILE"));
    EXPECT_FALSE(record_file_opens(""));
    EXPECT_EQ(refused("\\NOFILE", 1), RECORD_CANNOT_OPEN);
    EXPECT_LT(count_records(""), 0);
    EXPECT_EQ(refused("", 1), RECORD_CANNOT_OPEN);
}

TEST_F(RecordRead, BrokenFilesAreRefusedWhole) {
    std::string good = put("GOOD", {{"keep", "me"}});
    read(good, 1);  // strings that must survive every refusal below
    for (const auto& broken : test_support::broken_record_files()) {
        std::string path = put("BROKEN", broken.bytes);
        for (int n = 1; n <= 2; ++n) {
            // A broken.record of 0 means that both records must be refused; otherwise only the
            // named one is tried, and nothing is claimed about the other.
            if (broken.record == 0 || broken.record == n) {
                EXPECT_EQ(refused(path, n), RECORD_MALFORMED) << broken.what << ", record " << n;
            }
        }
    }
    EXPECT_STREQ(list_[0], "keep");
}

TEST_F(RecordRead, RecordsThatDoNotFitAreRefused) {
    std::string path =
        put("BIG", {{std::string(1999, 'a')}, {std::string(2000, 'b')}, {"x", "y", "z"}});
    read(path, 1);                                // 2000 bytes of the pool taken
    // 2000 + 2001 is one byte more than the 4000 the pool holds, and the NUL is what tips it over.
    EXPECT_EQ(refused(path, 2), RECORD_TOO_BIG);  // 2001 more
    reset_text_pool();
    read(path, 1);
    read(path, 1);  // exactly full
    EXPECT_EQ(text_pool_top, text_pool + TEXT_POOL_SIZE);
    // Emptying the pool makes sure that the next refusal comes from the number of slots and not
    // from a full pool.
    reset_text_pool();
    // Three strings need a fourth slot for the closing nullptr, so 3 slots are refused and 4 are
    // enough.
    EXPECT_EQ(refused(path, 3, 3), RECORD_TOO_MANY_STRINGS);
    EXPECT_EQ(read_record(list_, 4, path.c_str(), 3), 1);
}

TEST(DataDiskError, EnterTriesAgainAndEscGivesUp) {
    // small_font is filled from the font file before a screen is drawn; the byte count stops the
    // test when the file is missing or short.
    std::ifstream flow(std::string(QC_SOURCE_DIR) + "/fonts/FLOW.SET", std::ios::binary);
    flow.read(reinterpret_cast<char*>(small_font), SMALL_FONT_BYTES);
    ASSERT_EQ(flow.gcount(), SMALL_FONT_BYTES);
    const struct {
        const char* keys;
        int status, result;  // result only when the screen was left
    } cases[] = {
        {"x q", 3, -1},
        {"q<Enter>", qc_test::STILL_RUNNING, 1},
        {"q<Esc>", qc_test::STILL_RUNNING, 0},
    };
    for (const auto& c : cases) {
        int result = -1;
        EXPECT_EQ(qc_test::run_headless({"--keys", c.keys},
                                        [&] { result = show_data_disk_error("\\FAC.GCF"); }),
                  c.status)
            << c.keys;
        EXPECT_EQ(result, c.result) << c.keys;
        EXPECT_EQ(qc_test::text_at(0, 6, 28), "PLEASE CHECK YOUR DATA DISK,");
        EXPECT_EQ(qc_test::text_at(10, 6, 26), "THEN PRESS THE <ENTER> KEY");
        EXPECT_EQ(qc_test::text_at(20, 6, 19), "OR <ESC> TO GO BACK");
    }
}

// Files with random bytes changed in their head and records: whatever the reader
// makes of them, a read either delivers strings inside the pool or changes nothing.
TEST_F(RecordRead, MutatedFilesStayInsideTheirBuffers) {
    std::string good = test_support::record_file_bytes({{"x+1", "y"}, {"abc", "", "d"}, {}});
    // The fixed seed repeats the same changes on every run with the same library, so a failing
    // round can be reproduced.
    std::mt19937 random(7);
    for (int round = 0; round < 400; ++round) {
        std::string bytes = good;
        int changes = std::uniform_int_distribution<int>(1, 4)(random);
        for (int k = 0; k < changes; ++k) {
            // Values 0 to 9 hit the four header bytes and the first three offsets. Values 10 to 20
            // count back from the end, 10 being the last byte and 20 the eleventh from the end, so
            // changes fall where the reader looks and not in the unused middle of the table.
            std::size_t at = std::uniform_int_distribution<std::size_t>(0, 20)(random);
            at = at < 10 ? at : bytes.size() - 1 - (at - 10);  // the head or the records
            bytes[at] = static_cast<char>(random());
        }
        bytes.resize(bytes.size() - std::uniform_int_distribution<std::size_t>(0, 2)(random) % 3);
        std::string path = put("MUTANT", bytes);
        // Record numbers 0 and 4 lie just outside the three records of the unchanged file, so the
        // range check meets damaged headers too.
        for (int n = 0; n <= 4; ++n) {
            // Each read starts from an empty pool; otherwise earlier strings would fill it and
            // later reads would be refused for lack of room.
            reset_text_pool();
            char pool[TEXT_POOL_SIZE];
            std::memcpy(pool, text_pool, sizeof pool);
            if (read_record(list_, 4, path.c_str(), n) != 1) {
                EXPECT_EQ(text_pool_top, text_pool);
                EXPECT_EQ(std::memcmp(pool, text_pool, sizeof pool), 0);
                continue;
            }
            int strings = 0;
            for (; list_[strings] != nullptr; ++strings) {
                EXPECT_GE(list_[strings], text_pool);
                EXPECT_LT(list_[strings], text_pool_top);
            }
            // Four slots hold three strings at most, since the nullptr has to lie within them.
            EXPECT_LT(strings, 4);
        }
    }
}

}  // namespace
