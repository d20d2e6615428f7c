// SPDX-License-Identifier: GPL-3.0-or-later
// Source to record file to source to record file gives the same bytes: for the
// example disk, and for generated files of every shape the layout allows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "quad-disk/checker.h"
#include "quad-disk/source.h"
#include "support/record_writer.h"

namespace {

using namespace quad_disk;

// Builds one source text into record bytes, both for the example test and for the way back in
// expect_round_trip. Failures are recorded with EXPECT_TRUE and ADD_FAILURE, since the ASSERT
// macros cannot be used in a function that returns a value. name and kind are set only when
// exactly one file comes out.
std::string built(const std::string& path, const std::string& text, std::string& name, Kind& kind) {
    std::vector<SourceFile> files;
    std::vector<Message> messages;
    EXPECT_TRUE(parse_source(path, text, files, messages))
        << (messages.empty() ? "" : format_message(messages[0])) << "\n"
        << text;
    // files[0] is read below, so no file or several must stop here; a source holding two files
    // counts as a failure.
    if (files.size() != 1) {
        ADD_FAILURE() << path << " makes " << files.size() << " files";
        return "";
    }
    std::string bytes;
    std::string error;
    EXPECT_TRUE(write_record_file(files[0].file, bytes, error)) << error;
    name = files[0].name;
    kind = files[0].kind;
    return bytes;
}

// Dumps bytes and builds the dump; the bytes must come back.
void expect_round_trip(const std::string& bytes, const std::string& name, Kind kind) {
    RecordFile file;
    std::string error;
    ASSERT_TRUE(parse_record_file(bytes, file, error)) << error;
    std::string source = write_source(name, kind, file);
    std::string again_name;
    Kind again_kind;
    std::string again = built(name + ".qd", source, again_name, again_kind);
    EXPECT_EQ(again, bytes) << source;
    EXPECT_EQ(again_name, name);
    EXPECT_EQ(again_kind, kind);
    // The rebuilt bytes are dumped once more and must give the same text. An ASSERT that fails
    // leaves only this function, so the loops that call it go on to their next file or round.
    RecordFile second;
    ASSERT_TRUE(parse_record_file(again, second, error)) << error;
    EXPECT_EQ(write_source(name, kind, second), source);
}

TEST(QuadDiskRoundTrip, ExampleDisk) {
    int sources = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(QC_SOURCE_DIR) + "/examples")) {
        if (entry.path().extension() != ".qd") {
            continue;
        }
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        std::string name;
        Kind kind;
        // The example's own text is not compared with the dump. Its bytes are the starting point,
        // so a dump may be laid out differently from the file.
        std::string bytes = built(entry.path().string(), text.str(), name, kind);
        expect_round_trip(bytes, name, kind);
        ++sources;
    }
    // Keeps the test from passing when the loop found no sources to try.
    EXPECT_GE(sources, 4);
}

// Strings drawn from the bytes that trouble a notation most: markup in and out
// of place, fixed bits, the notation's own characters, blanks at the ends.
std::string random_string(std::mt19937& random) {
    // A few literals are split in two because a hex escape takes in every hex digit that follows:
    // \x012 would be one character, not byte 1 and the digit 2. No piece holds a zero byte.
    static const std::string pieces[] = {"x",
                                         "7",
                                         " ",
                                         "\xA0",
                                         "\xF8",
                                         "=",
                                         "[",
                                         "]",
                                         "`",
                                         "\\",
                                         "^",
                                         "{",
                                         "}",
                                         "/",
                                         "&",
                                         "#",
                                         ":",
                                         "\x01",
                                         "\x02",
                                         "\x03",
                                         "\x04",
                                         "\x05",
                                         "\x09",
                                         "\x7F",
                                         "\xFF",
                                         "\x81",
                                         "\x1A",
                                         "\r\n",
                                         "\x01"
                                         "2\x02",
                                         "\x03x+1\x04"
                                         "2\x05",
                                         "\x01\xB2\x02",
                                         "\x03\x04\x05",
                                         "\x01\x02"};
    std::string s;
    int n = std::uniform_int_distribution<int>(0, 8)(random);
    for (int k = 0; k < n; ++k) {
        s += pieces[std::uniform_int_distribution<std::size_t>(0, std::size(pieces) - 1)(random)];
    }
    return s;
}

TEST(QuadDiskRoundTrip, GeneratedFiles) {
    // The seed is fixed, so a failing round can be repeated. The engine's numbers are set by the
    // C++ standard but the distributions' are not, so another standard library may generate other
    // files.
    std::mt19937 random(2024);
    auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    const Kind kinds[] = {Kind::problems, Kind::steps, Kind::examples, Kind::list};
    for (int round = 0; round < 300; ++round) {
        std::vector<test_support::Record> records(pick(0, 6));
        for (auto& record : records) {
            // About one record in four gets any count from 0 to 9, odd ones and none included; the
            // rest get 4, 6 or 8 strings.
            int strings = pick(0, 3) == 0 ? pick(0, 9) : 2 * pick(2, 4);
            for (int k = 0; k < strings; ++k) {
                std::string s = random_string(random);
                record.push_back(k == 0 && pick(0, 1) ? "&" + s : s);
            }
        }
        test_support::RecordImage image = test_support::record_image(records);
        if (pick(0, 3) == 0) {
            image.header = records.empty() ? std::string(pick(0, 1) ? "-3\r\n" : "0000")
                                           : "0" + std::to_string(records.size()) + "x ";
            image.header.resize(4, ' ');
        }
        if (pick(0, 3) == 0) {
            // With at most six records, entry 255 lies past the entries moved below, so this
            // checks that a value left there survives the trip.
            image.table[255] = static_cast<std::uint16_t>(pick(1, 65535));
        }
        std::string lead = pick(0, 3) == 0 ? random_string(random) + " \t" : "";
        if (!lead.empty() && !records.empty()) {
            // One entry more than there are records is moved, so 3 records shift entries 0 to 3.
            // They all have to move by the length of lead, or they would no longer match the body
            // it is put in front of.
            for (std::size_t k = 0; k <= records.size(); ++k) {
                image.table[k] = static_cast<std::uint16_t>(image.table[k] + lead.size());
            }
            image.body = lead + image.body;
        }
        if (pick(0, 3) == 0) {
            // The zero byte is added as a counted string, since "\0" as a literal would append
            // nothing.
            image.body += random_string(random) + std::string(1, '\0');
        }
        SCOPED_TRACE("round " + std::to_string(round));
        expect_round_trip(image.bytes(), "GEN" + std::to_string(round), kinds[round % 4]);
    }
}

// Bytes changed at random: a file the layout still allows dumps and builds back,
// and check says what it says without reading outside anything; any text at all
// parses to a result or to messages.
TEST(QuadDiskRoundTrip, MutatedFilesAndSources) {
    std::mt19937 random(99);
    const std::string good = test_support::record_file_bytes({{"x\x01"
                                                               "2\x02",
                                                               "", "\xBD[5]", ""},
                                                              {"&a", "b"},
                                                              {"c"}});
    const std::string source =
        "file X problems\nrecord 1\nproblem: {a}/{b} + x^2\nanswer: [3]`\\s\n";
    int allowed = 0;
    for (int round = 0; round < 300; ++round) {
        std::string bytes = good;
        for (int k = 0; k < 3; ++k) {
            // Draws 0 to 5 pick one of the first six bytes and 6 to 12 one of the last seven: 6 is
            // the last byte, 12 the seventh from the end. The same place can be drawn twice, so
            // fewer than three bytes may change.
            std::size_t at = std::uniform_int_distribution<std::size_t>(0, 12)(random);
            at = at < 6 ? at : bytes.size() - 1 - (at - 6);
            bytes[at] = static_cast<char>(random());
        }
        RecordFile file;
        std::string error;
        // A refused file is not a failure; one that is accepted must also survive the full round
        // trip.
        if (parse_record_file(bytes, file, error)) {
            ++allowed;
            expect_round_trip(bytes, "MUTANT", static_cast<Kind>(round % 4));
            Disk disk;
            disk.files.push_back(
                DiskFile{"MUTANT", "MUTANT", static_cast<Kind>(round % 4), true, "", file});
            std::vector<Message> messages;
            check_disk(disk, messages);
        }
        std::string text = source;
        for (int k = 0; k < 3; ++k) {
            // Bytes are replaced and none added, so the length of text stays the same.
            text[std::uniform_int_distribution<std::size_t>(0, text.size() - 1)(random)] =
                static_cast<char>(random());
        }
        std::vector<SourceFile> files;
        std::vector<Message> messages;
        if (!parse_source("m.qd", text, files, messages)) {
            EXPECT_FALSE(messages.empty()) << text;
        }
    }
    // Shows that the accepting branch really ran: at least 31 of the 300 rounds must get through
    // parse_record_file.
    EXPECT_GT(allowed, 30);
}

}  // namespace
