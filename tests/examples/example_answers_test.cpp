// SPDX-License-Identifier: GPL-3.0-or-later
// Every problem of the example teacher disk worked out again from its lines as the
// student reads them, with exact fractions, and compared with the answer the file
// expects; and every answer typed the one plain way the program accepts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "examples/answer_checks.h"
#include "examples/line_reader.h"
#include "practice/answer_editor.h"
#include "practice/problem_screen.h"
#include "quad-disk/source.h"
#include "text/math_text.h"

namespace {

using example_math::fault_of;
using example_math::plain;

struct ExampleProblem {
    std::string file;          // the name on the disk
    std::string where;         // source file and line
    quad_disk::Strings lines;  // as they stand in the record
};

std::vector<ExampleProblem> example_problems() {
    std::vector<ExampleProblem> problems;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(QC_SOURCE_DIR) + "/examples")) {
        if (entry.path().extension() != ".qd")
            continue;
        std::ifstream in(entry.path());
        std::stringstream source;
        source << in.rdbuf();
        std::vector<quad_disk::SourceFile> files;
        std::vector<quad_disk::Message> messages;
        EXPECT_TRUE(quad_disk::parse_source(entry.path().filename().string(), source.str(), files,
                                            messages));
        for (const quad_disk::SourceFile& f : files) {
            if (f.kind != quad_disk::Kind::problems)
                continue;
            for (std::size_t r = 0; r < f.file.records.size(); ++r)
                problems.push_back(
                    {f.name, f.path + ":" + std::to_string(f.record_lines[r]), f.file.records[r]});
        }
    }
    return problems;
}

TEST(ExampleAnswers, EveryProblemWorksOutToItsAnswer) {
    std::set<std::string> seen;
    for (const ExampleProblem& p : example_problems()) {
        ASSERT_EQ(p.lines.size(), 4u) << p.where << ": two problem and two answer lines";
        EXPECT_EQ(p.lines[3], "") << p.where << ": the answers take one line";
        EXPECT_TRUE(seen.insert(p.file + "\n" + p.lines[0] + "\n" + p.lines[1]).second)
            << p.where << ": the same problem twice";
        EXPECT_EQ(fault_of(plain(p.lines[0]), plain(p.lines[1]), plain(p.lines[2])), "") << p.where;
    }
}

TEST(ExampleAnswers, EachAnswerIsTypedOnePlainWay) {
    for (const ExampleProblem& p : example_problems()) {
        ASSERT_EQ(p.lines.size(), 4u) << p.where;
        std::string lines[2] = {p.lines[2], p.lines[3]};
        char* list[] = {nullptr, nullptr, lines[0].data(), lines[1].data(), nullptr};
        ASSERT_LT(lines[0].size(), static_cast<std::size_t>(ANSWER_SIZE)) << p.where;
        prepare_answers(list);
        for (int e = 0; e < 2; ++e) {
            // The characters of the blanks, in the order the editor visits them,
            // fill the placeholders into exactly the expected line.
            char* typed = typed_answers[e];
            int slot = next_slot(typed, 0);
            for (unsigned char c : lines[e]) {
                if (!is_answer_blank(c))
                    continue;
                EXPECT_NE(c, ' ') << p.where << ": a blank is typed";
                ASSERT_TRUE(is_answer_blank(static_cast<unsigned char>(typed[slot]))) << p.where;
                typed[slot] = static_cast<char>(c);
                slot = next_slot(typed, slot + 1);
            }
            EXPECT_EQ(typed[slot], '\0') << p.where << ": blanks left over";
            EXPECT_EQ(std::string(typed), lines[e]) << p.where;
        }
    }
}

// The checks above catch a wrong answer and an answer written the wrong way.
TEST(ExampleAnswers, ChecksRefuseWrongAndMiswrittenAnswers) {
    const struct {
        const char *instruction, *problem, *answer;
    } wrong[] = {
        {"find the value.", "3 + 4 * 2", "14"},
        {"find the value.", "25% of 60", "25"},
        {"write as a percent.", "0.07", "70%"},
        {"add.",
         "\x03"
         "2\x04"
         "12\x05 + \x03"
         "4\x04"
         "12\x05",
         "\x03"
         "6\x04"
         "12\x05"},
        {"evaluate for x = -3.", "4x + 1", "13"},
        {"combine like terms.", "2x + 3 + x", "3 + 3x"},
        {"combine like terms.", "x + x", "1x"},
        {"multiply out.", "-2(x - 5)", "-2x - 10"},
        {"simplify.",
         "x\x01"
         "2\x02 * x\x01"
         "3\x02",
         "x\x01"
         "6\x02"},
        {"solve for x.", "2x + 3 = 11", "x = 3"},
        {"solve for x.", "-2x < 8", "x < -4"},
        {"solve for x.",
         "\x03x\x04"
         "2\x05 > 3",
         "x < 6"},
        {"simplify the ratio.", "6 to 9", "4 to 6"},
        {"simplify the ratio.", "6 to 9", "3 to 2"},
        {"divide.", "6", "6"},
    };
    for (const auto& w : wrong) {
        EXPECT_NE(fault_of(w.instruction, w.problem, w.answer), "")
            << w.problem << " took " << w.answer;
    }
}

}  // namespace
