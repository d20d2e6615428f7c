// SPDX-License-Identifier: GPL-3.0-or-later
// quad-disk check on record files: the layout, problems, study files and the
// teacher's list, each fault with the message it must give.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "quad-disk/commands.h"
#include "support/record_writer.h"
#include "support/temp_dir.h"

namespace {

using test_support::Record;
using Disk = std::map<std::string, std::vector<Record>>;

// Writes small disks of record files into temporary folders, runs quad_disk commands on them in
// this process and compares the exit status and the error text. Records are lists of lines, and in
// an answer line bit 7 tells print from blanks: this helper sets it on each byte, so a fixed part
// joined to a plain one makes a line with blanks at its end. Most faults start from a good record
// and change one thing, so that the message can be traced to that change.
std::string fixed(const std::string& s) {
    std::string out = s;
    for (char& c : out) {
        c = static_cast<char>(c | 0x80);
    }
    return out;
}

// Two question lines, then two answer lines, of which the second of each pair is empty here. The
// only blank is the 2.
const Record PROBLEM = {"1 + 1", "", fixed("= ") + "2", ""};

// Twenty copies are the least that draw no warning about the length of a Solve It run, so cases
// that expect silence use 20.
std::vector<Record> problems(int n, const Record& record = PROBLEM) {
    return std::vector<Record>(n, record);
}

// What the command returned, and what it wrote to the error stream.
struct Checked {
    int status;
    std::string messages;
};

// Only the error stream is kept; what check prints to the other one plays no part in these tests.
Checked check(const std::string& path) {
    std::ostringstream out;
    std::ostringstream err;
    int status = quad_disk::run_command({"check", path}, out, err);
    return {status, err.str()};
}

// A disk with the files, and check run on one of them.
Checked check_on_disk(const Disk& files, const std::string& name, qc_test::TempDir& dir) {
    // All files are written before check runs, because some kinds are judged together: a steps
    // file with its examples, a teacher's list with the files it names.
    for (const auto& [file, records] : files) {
        test_support::write_record_file(dir / file, records);
    }
    // An empty name checks the folder as a whole. The folder belongs to the caller, who needs its
    // path afterwards to build the expected message.
    return check(dir / name);
}

TEST(QuadDiskCheck, BrokenLayoutsAreNamed) {
    const std::map<std::string, std::string> expected = {
        {"a count above 255", "error: the count 256 is above 255"},
        {"offsets that decrease", "error: record 2 ends at offset 521, before it begins"},
        {"an offset of 32768", "error: record 2 ends at offset 32768, above 32767"},
        {"an offset past the end of the file", "error: record 2 ends at offset 527, past the end"},
        {"a file shorter than its header", "error: the file is shorter than its count"},
        {"a file shorter than its table", "error: the file is shorter than its count"},
        {"a file shorter than its records", "error: record 2 ends at offset 526, past the end"},
        {"a last string without its NUL", "error: record 2: its last string has no NUL"},
    };
    // The broken files come from the shared support code, each with a name that is looked up
    // above; at() throws for a name that has no message there, so a new kind of breakage cannot
    // pass unnoticed.
    for (const auto& broken : test_support::broken_record_files()) {
        qc_test::TempDir dir;
        test_support::write_file(dir / "BROKEN", broken.bytes);
        Checked c = check(dir / "BROKEN");
        EXPECT_EQ(c.status, 1) << broken.what;
        // The slash binds tighter than the plus, so this is the path of the file with the message
        // appended.
        std::string line = dir / "BROKEN" + ": " + expected.at(broken.what);
        // Only the beginning is compared, which lets a message go on after the part given above.
        EXPECT_EQ(c.messages.substr(0, line.size()), line) << broken.what;
    }
}

// One table holds a disk, the file to check and the message it must give. Many records sit one
// step past a limit, to pin the limit itself and not just that there is one.
TEST(QuadDiskCheck, RulesOfEveryKindOfFile) {
    // An m is two columns wide in the large font, so 20 of them take 40 columns, one more than a
    // line holds.
    Record wide = PROBLEM;
    wide[0] = std::string(20, 'm');
    // A fifth line is a hint without its partner.
    Record hints = PROBLEM;
    hints.push_back("a");
    // 28 lines are the four of the problem and 24 of hints, an even number, so the rule about
    // pairs is kept and only the limit of 26 is broken.
    Record many = PROBLEM;
    many.resize(28);
    // Each line counts with its NUL: 12 bytes for the four lines of the problem, 3001 and 1001 for
    // the hints, 4014 in all.
    Record huge = PROBLEM;
    huge.insert(huge.end(), {std::string(3000, 'a'), std::string(1000, 'b')});
    // The 2 is marked as print too, which leaves nothing to type.
    Record blankless = {"1 + 1", "", fixed("= 2"), ""};
    // 199 fixed digits and one blank make 200 bytes, one above the limit. The blank keeps this
    // from being reported as a line without one.
    Record long_answer = {"x", "", fixed(std::string(199, '1')) + "2", ""};
    Record comma = {"1, 2", "", fixed("= ") + "2", ""};
    // The literal is split after \x01 because a hex escape takes in all the hex digits that
    // follow, and would swallow the 2. The first line opens markup that it never closes and the
    // second holds a byte that is no markup, so this record serves two cases.
    Record markup = {
        "x\x01"
        "2",
        "\x07", fixed("= ") + "2", ""};
    // Capitals bring a warning, not an error.
    Record capital = {"Add", "", fixed("= ") + "2", ""};
    // The mark of two solutions in either order opens the second answer line.
    Record either = {"solve", "", fixed("x = ") + "-2", "\x06" + fixed("x = ") + "+2"};
    Record either_first = {"solve", "", "\x06" + fixed("x = -") + "2", fixed("x = ") + "2"};
    // The mark is in its right place, but its line has no blanks, so there is no second answer to
    // swap with.
    Record either_alone = {"x = 2", "", fixed("x = ") + "2", "\x06"};
    // -12 needs three blanks and +3 two, so the answers cannot change places.
    Record either_narrow = {"solve", "", fixed("x = ") + "-12", "\x06" + fixed("x = ") + "+3"};
    // The blanks match in number, but the printed x and y would stay behind if the answers were
    // swapped.
    Record either_x_y = {"solve", "", fixed("x = ") + "2", "\x06" + fixed("y = ") + "3"};
    Record slash = {"3/4 + 1/4", "", fixed("= ") + "1", ""};
    // One complete pair of hints, which is good in itself; whether it draws a warning depends on
    // the file it stands in.
    Record hinted = PROBLEM;
    hinted.insert(hinted.end(), {"a", "b"});
    std::vector<Record> some_hinted = problems(20);
    some_hinted[2] = some_hinted[7] = hinted;
    // 200 names of 20 letters do not fit the pool that the tutor reads them into.
    std::vector<Record> list_of_200(1, Record(200, std::string(16, 'p') + ".prb"));
    // An ampersand opens a step, and lines without one continue it: two steps, the first of two
    // lines.
    const Record steps = {"&First step", "more", "&Second step"};
    // After the two problem lines come results of two lines each, here two of them, to match the
    // two steps above. With the NULs the lines take 27 bytes, which enter into the total of 4033
    // expected below.
    const Record example = {"x + 1 = 2", "", "x = 1", "", "x = `1`", ""};
    // A list is one record with a name on each line. The same name 80 times is enough to pass the
    // 79 that the chooser offers, with a single file on the disk.
    std::vector<Record> list_of_80(1, Record(80, "p.prb"));
    // The total of 4033 bytes below counts NULs: 2002 for the long step, 2004 for the first
    // example (2, 1 and 2001) and 27 for the second. The example with 8 lines to draw has two
    // problem lines and six results; the empty lines between them are not counted.
    const struct {
        Disk disk;
        std::string file;
        std::string message;  // "record R, line S: error: ..." after the path
    } cases[] = {
        {{{"P", {}}}, "P", ": error: the file holds no problems"},
        {{{"P", problems(19)}}, "P", ": warning: 19 problems: a Solve It run rewards 20"},
        {{{"LP", problems(5)}, {"P", problems(20)}}, "LP", ""},  // Build Your Skill: no goal
        {{{"P", {{"a", "b", "c"}}}}, "P", ": record 1: error: 3 lines; a problem has two"},
        {{{"P", {hints}}}, "P", ": record 1: error: hint lines come in pairs"},
        {{{"P", {many}}}, "P", ": record 1: error: 28 lines; a problem holds at most 26"},
        {{{"P", {huge}}}, "P", ": record 1: error: 4014 bytes; the text pool holds 4000"},
        {{{"P", {blankless}}}, "P", ": record 1, line 3: error: the answer lines have no blank"},
        {{{"P", {long_answer}}},
         "P",
         ": record 1, line 3: error: 200 bytes; an answer line holds 199"},
        {{{"P", {wide}}}, "P", ": record 1, line 1: error: 40 columns wide; a line holds 39"},
        {{{"P", {comma}}}, "P", ": record 1, line 1: error: the large font cannot draw ','\n"},
        {{{"P", {slash}}},
         "P",
         ": record 1, line 1: error: the large font cannot draw '/': for '/' write a fraction, "
         "{a}/{b}"},
        {{{"P", {markup}}},
         "P",
         ": record 1, line 1: error: an exponent or fraction is not closed"},
        {{{"P", {markup}}}, "P", ": record 1, line 2: error: byte 0x07 is not markup"},
        {{{"P", problems(20, either)}}, "P", ""},
        {{{"P", {either_first}}},
         "P",
         ": record 1, line 3: error: byte 6 marks answers in either order; it stands only at "
         "the start of the second answer line"},
        {{{"P", {either_alone}}},
         "P",
         ": record 1, line 4: error: either order needs two answer lines with blanks"},
        {{{"P", problems(20, either_narrow)}},
         "P",
         ": record 1, line 4: warning: either order, but the lines have 3 and 2 blanks: neither "
         "answer can be typed in the other's blanks"},
        {{{"P", problems(20, either_x_y)}},
         "P",
         ": record 1, line 4: warning: either order, but the two answer lines print differently"},
        {{{"P", {capital}}},
         "P",
         ": record 1, line 1: warning: capital letters are shown, and expected, in lower case"},
        {{{"tT", {Record(25, "&a")}}, {"eT", {example, example}}},
         "tT",
         ": record 1: error: 25 lines; the steps text holds 24"},
        {{{"tT", {{"&a", "1", "2", "3", "4", "5", "6", "7"}}}, {"eT", {example}}},
         "tT",
         ": record 1, line 1: error: step 1 has 8 lines; the panel holds 7"},
        {{{"tT", {{"&" + std::string(37, 'a')}}}, {"eT", {example}}}, "tT", ""},
        {{{"tT", {{"&a", std::string(38, 'a')}}}, {"eT", {example}}},
         "tT",
         ": record 1, line 2: error: 38 characters; a step line holds 37"},
        {{{"tT", {steps}}}, "tT", ": error: the examples file eT is not on the disk"},
        {{{"eT", {example, example}}}, "eT", ": error: the steps file tT is not on the disk"},
        {{{"tT", {steps}}, {"eT", {example}}},
         "eT",
         ": error: an examples file holds two examples"},
        {{{"tT", {steps}}, {"eT", {{"", "", "a", ""}, example}}},
         "eT",
         ": record 1, line 1: error: the problem's first line is empty"},
        {{{"tT", {steps}}, {"eT", {{"p", "", "", "b"}, example}}},
         "eT",
         ": record 1, line 3: error: the first line of a result is empty"},
        {{{"tT", {steps}}, {"eT", {{"p", "", "a", ""}, example}}},
         "eT",
         ": record 1: error: 1 results for the 2 steps of the steps text"},
        {{{"tT", {{"&a"}}}, {"eT", {example, example}}},
         "eT",
         ": record 1: warning: 2 results for the 1 steps"},
        {{{"tT", {steps}}, {"eT", {{"p", "", std::string(32, 'a'), "", "b"}, example}}},
         "eT",
         ": record 1, line 3: error: 32 columns wide; an example line holds 31"},
        {{{"tT",
           {
               {"&" + std::string(2000, 'a')},
           }},
          {"eT", {{"p", "", std::string(2000, 'a')}, example}}},
         "eT",
         ": error: the steps text and both examples take 4033 bytes"},
        {{{"tT", {Record(6, "&a")}},
          {"eT", {{"p", "q", "1", "", "2", "", "3", "", "4", "", "5", "", "6"}, example}}},
         "eT",
         ": record 1: error: 8 lines to draw; the example's panel shows 7"},
        {{{"FILEFILE", {{"p.prb", "lost.prb"}}}, {"p.prb", problems(20)}},
         "FILEFILE",
         ": record 1, line 2: error: lost.prb is not on the disk"},
        {{{"FILEFILE", {{"..\\p.prb"}}}},
         "FILEFILE",
         ": record 1, line 1: error: ..\\p.prb leads off the disk"},
        {{{"FILEFILE", {{"a-name-of-21-letters."}}}},
         "FILEFILE",
         ": record 1, line 1: error: 21 characters; the chooser shows 20"},
        {{{"FILEFILE", {{"P.PRB"}}}, {"p.prb", problems(20)}},
         "FILEFILE",
         ": record 1, line 1: warning: capital letters"},
        {{{"FILEFILE", {{"bad.prb"}}}, {"bad.prb", {{"a"}}}},
         "FILEFILE",
         ": record 1, line 1: error: bad.prb does not pass check (1 lines; a problem"},
        {{{"FILEFILE", list_of_80}, {"p.prb", problems(20)}},
         "FILEFILE",
         ": record 1: error: 80 names; the chooser offers only the first 79"},
        {{{"FILEFILE", list_of_200}, {"pppppppppppppppp.prb", problems(20)}},
         "FILEFILE",
         ": record 1: error: 200 names take 4200 bytes, more than the 4000 of the text pool: the "
         "tutor cannot read the list"},
        // A teacher's file runs as Solve It: its hints are never shown, and it wants 20.
        {{{"FILEFILE", {{"p.prb"}}}, {"p.prb", some_hinted}},
         "p.prb",
         ": record 3, line 5: warning: 2 problems have hints, which are never shown: a teacher's "
         "file runs as Solve It"},
        {{{"FILEFILE", {{"lp"}}}, {"LP", problems(5)}, {"P", problems(20)}},
         "LP",
         ": warning: 5 problems: a Solve It run rewards 20"},
        {{{"LP", {hinted}}, {"P", problems(20)}}, "LP", ""},  // Build Your Skill shows them
        {{{"FILEFILE", {{}}}}, "FILEFILE", ": error: record 1 lists no files"},
        // A folder checked whole is a disk that the tutor must be able to use.
        {{}, "", ": error: holds no record files: the tutor cannot use it as a disk"},
        {{{"p.prb", problems(20)}},
         "",
         ": error: holds neither FILEFILE nor FAC.GCF, so the tutor does not take it for a data "
         "disk"},
    };
    // Each case gets a folder of its own, since a file left by another case could serve as the
    // missing partner that a message is about.
    for (const auto& c : cases) {
        qc_test::TempDir dir;
        Checked checked = check_on_disk(c.disk, c.file, dir);
        std::string line = c.message.empty() ? "" : dir / c.file + c.message;
        // An empty message demands complete silence, so that a stray warning on a good file fails
        // as well.
        if (line.empty()) {
            EXPECT_EQ(checked.messages, "") << c.file;
        } else {
            // The message may stand anywhere in the output, because one record can give several:
            // the unclosed exponent and the byte 0x07 come from the same check.
            EXPECT_NE(checked.messages.find(line), std::string::npos) << line << "\nnot in\n"
                                                                      << checked.messages;
        }
        // The status follows from the expected text: an error makes it 1, while warnings alone
        // leave it 0.
        bool error = c.message.find(": error:") != std::string::npos;
        EXPECT_EQ(checked.status, error ? 1 : 0) << line;
    }
}

// Capitals on every line of a file are one warning, at the first, with the count.
TEST(QuadDiskCheck, AWarningOfEveryLineIsGivenOnceWithItsCount) {
    qc_test::TempDir dir;
    // Both question lines have a capital, so 20 problems make the 40 lines of the message.
    Record capital = {"Add", "One", fixed("= ") + "2", ""};
    Checked c = check_on_disk({{"P", problems(20, capital)}}, "P", dir);
    EXPECT_EQ(c.status, 0);
    // The whole output is compared here, not a part of it, since a second warning is just what
    // must not appear.
    EXPECT_EQ(c.messages, dir / "P" +
                              ": record 1, line 1: warning: capital letters are shown, and "
                              "expected, in lower case (40 lines, this the first)\n");
}

// What is not a record file is refused before it is read, with what it is.
TEST(QuadDiskCheck, WhatIsNoRecordFileIsNamedAndNotRead) {
    qc_test::TempDir dir;
    // The teacher's list is itself a folder; the call makes the disk's folder above it too.
    std::filesystem::create_directories(dir / "disk/FILEFILE");
    test_support::write_record_file(dir / "disk/p.prb", problems(20));
    // A link to a file of the disk is followed; one that leads off the disk is not.
    std::filesystem::create_directories(dir / "linked/in");
    // The list names one link of each kind, so a single check shows that only q.prb is refused.
    test_support::write_record_file(dir / "linked/FILEFILE", {{"p.prb", "q.prb"}});
    test_support::write_record_file(dir / "linked/in/p.prb", problems(20));
    test_support::write_record_file(dir / "q.prb", problems(20));
    // A relative target is resolved from the folder of the link, so this one leads to
    // linked/in/p.prb, still on the disk.
    std::filesystem::create_symlink("in/p.prb", dir / "linked/p.prb");
    // The target is a good record file, but it lies beside the folder linked and not in it, so
    // only its place can be the reason to refuse it.
    std::filesystem::create_symlink(dir / "q.prb", dir / "linked/q.prb");
    // Opening a FIFO to read waits until something opens it to write. Nothing does here, so a
    // command that opened it in the ordinary way would hang the test.
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
    // Sparse files: their sizes are known without a byte of them written or read.
    for (auto [name, size] : {std::pair{"huge", std::uintmax_t{3} << 30},
                              std::pair{"huge.qd", std::uintmax_t{17} << 20}}) {
        // resize_file needs a file that exists, so an empty one is made first. The sizes are
        // 3221225472 bytes, far above what a record file holds, and 17825792, just above 16 MB for
        // a source.
        std::ofstream(dir / name).close();
        std::filesystem::resize_file(dir / name, size);
    }
    // The last offset a table holds is 32767: a byte past it cannot be a record's.
    const std::string longest =
        test_support::record_file_bytes({{"x"}}) + std::string(32767 - 518, 'x');
    // The good file with its one record is 518 bytes long and is padded to exactly 32767; the
    // second file is one byte longer. The two stand on either side of the limit.
    test_support::write_file(dir / "longest", longest);
    test_support::write_file(dir / "long", longest + "x");
    // The commands and the start of what each must write. Both check and dump are tried, as each
    // must refuse such a file by itself.
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"check", dir / "disk"},
         dir / "disk/FILEFILE: error: a folder, not a file: the tutor cannot read the teacher's "
               "list\n"},
        {{"check", dir / "linked"},
         dir / "linked/FILEFILE: record 1, line 2: error: q.prb does not pass check (a link to a "
               "file outside the disk's folder, which the tutor does not open)\n" +
             dir / "linked/q.prb: error: a link to a file outside"},
        {{"check", dir / "fifo"}, dir / "fifo: error: not a regular file (a FIFO"},
        {{"dump", dir / "fifo"}, dir / "fifo: error: not a regular file (a FIFO"},
        {{"dump", "/dev/zero"}, "/dev/zero: error: not a regular file"},
        {{"check", dir / "huge"},
         dir / "huge: error: 3221225472 bytes; a record file holds at most 32767"},
        {{"dump", dir / "huge"}, dir / "huge: error: 3221225472 bytes; a record file holds"},
        {{"check", dir / "long"}, dir / "long: error: 32768 bytes; a record file holds"},
        {{"check", dir / "huge.qd"},
         dir / "huge.qd: error: 17825792 bytes; a source is read up to 16 MB"},
        {{"build", dir / "huge.qd", "-o", dir / "out"}, dir / "huge.qd: error: 17825792 bytes"},
    };
    // The expected text must come first in the output, so no other complaint may precede the
    // reason for refusing.
    for (const auto& c : cases) {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(quad_disk::run_command(c.args, out, err), 1) << c.message;
        EXPECT_EQ(err.str().substr(0, c.message.size()), c.message);
    }
    // The refused build must not leave an output file behind.
    EXPECT_FALSE(std::filesystem::exists(dir / "out"));
    std::ostringstream out;
    std::ostringstream err;
    // At exactly 32767 bytes the file is still read, and the padding after its record is no reason
    // to refuse it.
    EXPECT_EQ(quad_disk::run_command({"dump", dir / "longest"}, out, err), 0) << err.str();
}

}  // namespace
