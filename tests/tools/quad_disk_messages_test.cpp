// SPDX-License-Identifier: GPL-3.0-or-later
// What quad-disk says about faulty sources and faulty record files.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "quad-disk/commands.h"
#include "quad-disk/source.h"
#include "support/record_writer.h"
#include "support/temp_dir.h"

namespace {

using namespace quad_disk;
using test_support::Record;

// Parses the text under the name t.qd and returns its first error as formatted for the user,
// passing over messages that are not errors. An empty string means the source parsed; a failure
// that reported no error gives a fixed text instead, so it cannot be taken for success.
std::string first_error(const std::string& text) {
    std::vector<SourceFile> files;
    std::vector<Message> messages;
    bool ok = parse_source("t.qd", text, files, messages);
    for (const Message& m : messages) {
        if (m.error) {
            // A reported error and a successful parse must not go together. EXPECT is needed here,
            // since ASSERT returns without a value and would not compile in a function that
            // returns a string.
            EXPECT_FALSE(ok);
            return format_message(m);
        }
    }
    return ok ? "" : "failed without a message";
}

// Each source is parsed on its own and only its first error counts, so a case should hold no
// earlier fault than the one it is about.
TEST(QuadDiskSource, FaultsNameTheirLineAndColumn) {
    const std::string p = "file X problems\nproblem: 1\n";
    const struct {
        std::string source;
        // The beginning of the expected message; it may stop before the end where the rest does
        // not matter to the case.
        std::string message;
    } cases[] = {
        {"problem: x\n", "t.qd:1: error: a file NAME KIND line comes first"},
        {"file X sums\n", "t.qd:1: error: write file NAME KIND"},
        {"file ..\\X problems\n", "t.qd:1: error: the file name ..\\X may hold no"},
        {"file . list\n", "t.qd:1: error: the file name . may hold no"},
        {"file X problems\nrecord 2\n", "t.qd:2: error: this is record 1, not 2"},
        {"file X problems\n  answer: [1]\n",
         "t.qd:2: error: a problem begins with its problem: lines"},
        {p, "t.qd:2: error: a problem needs an answer: line"},
        {p + "problem: 2\nproblem: 3\n", "t.qd:4: error: a record has at most 2 problem: lines"},
        {p + "answer: [1]\nhint: a\n", "t.qd:4: error: hints come in pairs"},
        {p + "answer: [1]\nhint: a\nhint: b\n",
         "t.qd:5: error: the last pair of hints is the worked answer"},
        {p + "answer: [1]\nworked: a\n",
         "t.qd:4: error: the worked answer takes two worked: lines"},
        {p + "answer: [1]\nworked: a\nworked: b\nhint: c\n",
         "t.qd:6: error: hint: out of order here"},
        {p + "answer: [1]\nanswer: [2]\nworked: a\nworked: b\neither order\n",
         "t.qd:7: error: either order: out of order here"},
        {p + "answer: [1]\neither ordre\n",
         "t.qd:4: error: expected file, record or LABEL: text; write either order instead"},
        {"file X steps\nstep: a\neither order\n",
         "t.qd:3: error: either order belongs to a problem, after its answer: lines"},
        {p + "answer: x = [1\n", "t.qd:3:13: error: [ without its ]"},
        {p + "answer: 1]\n", "t.qd:3:10: error: ] without its ["},
        {p + "answer:  [1] ^\n", "t.qd:3:14: error: ^ at the end of the text"},
        {"file X problems\nproblem: {a}+1\n",
         "t.qd:2:12: error: a fraction is {numerator}/{denominator}"},
        {"file X problems\nproblem: {a^2}/{b}\n", "t.qd:2:12: error: an exponent inside"},
        {"file X problems\nproblem: x^{2\n",
         "t.qd:2:11: error: an exponent or fraction that is not closed"},
        // What to write instead, where there is one.
        {"file X problems\nproblem: 3 \xC3\x97 4\n",
         "t.qd:2:12: error: not an ASCII character: write * for a product"},
        {"file X problems\nproblem: 3 \xC3\xB7 4\n",
         "t.qd:2:12: error: not an ASCII character: write a fraction, {a}/{b}"},
        {"file X problems\nproblem: x\xC2\xB2\n",
         "t.qd:2:11: error: not an ASCII character: write ^2"},
        {"file X problems\nproblem: caf\xC3\xA9\n",
         "t.qd:2:13: error: not an ASCII character: write \\xHH for a byte"},
        {p + "answr: [1]\n",
         "t.qd:3:1: error: a problems file has no answr: lines; write answer: instead"},
        {p + "Answer: [1]\n",
         "t.qd:3:1: error: a problems file has no Answer: lines; write answer:"},
        {p + "hnt [1]\n",
         "t.qd:3: error: expected file, record or LABEL: text; write hint: instead"},
        {p + "recrod 2\n",
         "t.qd:3: error: expected file, record or LABEL: text; write record instead"},
        {"fiel X problems\n",
         "t.qd:1: error: a file NAME KIND line comes first; write file instead"},
        {"file X problem\n",
         "t.qd:1: error: write file NAME KIND, KIND being problems, steps, examples or list; write "
         "problems instead"},
        {"file X problems\nproblem: a\tb\n", "t.qd:2:11: error: a control character"},
        {"file X problems\nproblem: \\q\n", "t.qd:2:10: error: unknown escape \\q"},
        {"file X problems\nproblem: \\x4\n", "t.qd:2:10: error: \\x needs two hex digits"},
        {"file X steps\nmore: a\n", "t.qd:2: error: the steps text begins with a step: line"},
        {"file X steps\nstep: a\nmore: &b\n", "t.qd:3: error: a more: line cannot begin with &"},
        {"file X examples\nproblem: a\nresult: b\nmore: c\nmore: d\n",
         "t.qd:5: error: more: follows a result: line"},
        {"file X list\nanswer: a\n", "t.qd:2:1: error: a list file has no answer: lines"},
        {"file X list\nname: a\nline: b\n",
         "t.qd:2: error: a record of line: lines holds no other labels"},
        {"file X list\nheader: 12\n", "t.qd:2:9: error: the header is four bytes, not 2"},
        {"file X list\nheader: \\s\\s\\s2\nname: a\n",
         "t.qd:2: error: the header counts 2 records, the file has 1"},
        {"file X list\nentry: 1 7\nname: a\n",
         "t.qd:2: error: entry 1 is an offset of the records"},
        {"file X list\nentry: 256 7\n", "t.qd:2:8: error: write entry: K V"},
        {"file X list\nname: a\nlead: x\n", "t.qd:3: error: lead: belongs before the first record"},
        {"file X list\nhello\n", "t.qd:2: error: expected file, record or LABEL: text"},
        {"# nothing\n", "t.qd:1: error: no file NAME KIND line"},
    };
    for (const auto& c : cases) {
        // The result is cut to the length of the expected text, so only that much is compared. A
        // shorter result, such as the empty string of a source that parsed, is left whole by
        // substr and fails the comparison.
        EXPECT_EQ(first_error(c.source).substr(0, c.message.size()), c.message) << c.source;
    }
    // 256 records are one more than a file may hold. The loop writes bare record lines, which are
    // enough to start records in a list, so the count is the first error reported.
    std::string many = "file X list\n";
    for (int n = 0; n < 256; ++n) {
        many += "record\n";
    }
    EXPECT_EQ(first_error(many), "t.qd:1: error: X: 256 records: a file holds at most 255");
    // A single record with a name of 33000 characters goes past the size limit while the record
    // count stays at 1, so this reaches a different check from the one above.
    std::string long_file = "file X list\nname: " + std::string(33000, 'a') + "\n";
    // The first 30 characters end just after "record 1 end", so the place and the record are
    // checked but not the figures that follow.
    EXPECT_EQ(first_error(long_file).substr(0, 30), "t.qd:1: error: X: record 1 end");
}

}  // namespace
