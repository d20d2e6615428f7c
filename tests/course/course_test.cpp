// SPDX-License-Identifier: GPL-3.0-or-later
// The bundled course: every answer worked out again independently, the course
// source in the repository equal to what the generator makes, every intended
// typing accepted by the program's own answer check, and the built disk clean.
#include "course-gen/course.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "course-gen/poly.h"
#include "course-gen/same_problem.h"
#include "course-gen/source.h"
#include "course-gen/verify.h"
#include "lesson/curriculum.h"
#include "practice/answer_editor.h"
#include "practice/problem_screen.h"
#include "text/math_reader.h"
#include "text/math_text.h"
#include "text/measure.h"

using namespace course;

namespace {

constexpr unsigned long long COURSE_SEED = 1;  // the seed of the committed course

// The course is made on the first call and then shared by the tests below, so a test that wants to
// alter a topic has to copy it first.
const Course& the_course() {
    static const Course c = make_course(COURSE_SEED);
    return c;
}

// Binary mode keeps line ends as they are stored, for the byte-for-byte comparison with the
// generated source. A file that cannot be opened reads as an empty string, which shows up there as
// a difference.
std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

TEST(Course, EveryTopicIsCompleteAndWorksOutRight) {
    ASSERT_EQ(the_course().topics.size(), 21u);
    for (const TopicFiles& t : the_course().topics) {
        // The generator's file name must be the one the program's own table gives for that topic
        // number, or the program would look for another file.
        EXPECT_STREQ(t.name.c_str(), file_names[t.number]);
        EXPECT_GE(t.solve.size(), 30u) << t.name;
        EXPECT_GE(t.build.size(), 20u) << t.name;
        // Each fault is its own failure, so one run lists all that the check found.
        for (const std::string& fault : verify_topic(t)) {
            ADD_FAILURE() << fault;
        }
        // No problem twice in a topic, not even with its terms or factors in another
        // order.
        std::set<std::string> seen;
        // One set serves both lists, so a Build Your Skill problem may not repeat a Solve It
        // problem either.
        for (const auto* set : {&t.solve, &t.build}) {
            for (const Problem& p : *set) {
                EXPECT_TRUE(seen.insert(identity(p)).second) << t.name << ": " << problem_key(p);
            }
        }
    }
}

TEST(Course, ProblemsAreTheSameUpToOrderOnly) {
    // Two problems' lines as stored (exponents in markup bytes), and whether they
    // are one exercise written in another order.
    const struct {
        // Two adjacent literals make up one line wherever a digit follows a markup byte: a hex
        // escape takes in all the hex digits after it, so 2 written straight after \x01 would
        // become part of that byte.
        const char* a[2];
        const char* b[2];
        // Reordering covers terms, factors, the sides of an equation, the equations of a pair, and
        // an equation with every sign turned: x - 5 = 3 is -x + 5 = -3. Equal value is not enough,
        // as -3 - (-5) and 5 - 3 both give 2 but are different exercises. Across two lines a sum
        // may swap its brackets, a difference may not.
        bool same;
    } cases[] = {
        {{"(x + 8)(x + 9)", ""}, {"(x + 9)(x + 8)", ""}, true},
        {{"(-9)(2)", ""}, {"(2)(-9)", ""}, true},
        {{"5x\x01"
          "2\x02y + 3",
          ""},
         {"3 + 5yx\x01"
          "2\x02",
          ""},
         true},
        {{"x - 9", ""}, {"-9 + x", ""}, true},
        {{"x + 5 = 12", ""}, {"12 = 5 + x", ""}, true},
        {{"x - 5 = 3", ""}, {"-x + 5 = -3", ""}, true},
        {{"x + y = 3", "x - y = 1"}, {"-x + y = -1", "x + y = 3"}, true},
        {{"x - 5 = 3", ""}, {"x + 5 = -3", ""}, false},
        {{"x + y = 3", "x - y = 1"}, {"x - y = 1", "x + y = 3"}, true},
        {{"(x + 1)", "+ (x - 2)"}, {"(x - 2)", "+ (x + 1)"}, true},
        {{"(x + 1)", "- (x - 2)"}, {"(x - 2)", "- (x + 1)"}, false},
        {{"x - 9", ""}, {"9 - x", ""}, false},
        {{"-3 - (-5)", ""}, {"5 - 3", ""}, false},
        {{"(x + 2)(x + 3)", ""}, {"(x + 2)(x + 4)", ""}, false},
        {{"x\x01"
          "2\x02",
          ""},
         {"x\x01"
          "3\x02",
          ""},
         false},
        {{"\x03-42\x04"
          "7\x05",
          ""},
         {"\x03"
          "7\x04-42\x05",
          ""},
         false},
    };
    for (const auto& c : cases) {
        // Only whether the two identities are equal is tested, not what they look like.
        EXPECT_EQ(problem_identity(c.a[0], c.a[1]) == problem_identity(c.b[0], c.b[1]), c.same)
            << c.a[0] << " / " << c.a[1] << " against " << c.b[0] << " / " << c.b[1];
    }
}

TEST(Course, VerifierCatchesWrongAnswersHintsAndExampleSteps) {
    // Each case spoils one line of a topic: the answer of its first Solve It
    // problem, a hint of its first Build Your Skill problem, or a line of its
    // first worked example. The check must find it, and say why.
    enum Where { ANSWER, HINT, EXAMPLE };
    const struct {
        // Counted from 1, while the topics vector counts from 0.
        int topic;
        Where where;
        // Picks the hint or the example line to replace, counted from 0; an ANSWER case does not
        // use it.
        std::size_t index;
        const char* text;  // plain text: the checks read what the student sees
        // A fragment of the expected fault, so a line refused for some unrelated reason does not
        // pass the case.
        const char* says;
    } cases[] = {
        {1, ANSWER, 0, "5", "wrong answer"},
        {6, ANSWER, 0, "3 + 14x", "descending"},
        {11, ANSWER, 0,
         "1x\x01"
         "2\x02 + 4x + 4",
         "coefficient 1"},
        {12, ANSWER, 0, "1", "larger common factor"},
        {13, ANSWER, 0, "2x(x + 3", "judge does not read"},
        {14, ANSWER, 0, "(x - 9)(x + 9)", "out of order"},
        {15, ANSWER, 0, "(x + 1)(x + 1)", "multiply back"},
        {17, ANSWER, 0, "x = 0", "does not solve"},
        {17, ANSWER, 0, "x = 6", "without its sign blank"},
        {18, ANSWER, 0, "x = +01", "typed after its sign"},
        {1, HINT, 1, "3 + 7 = 11", "does not hold"},
        {1, HINT, 3, "so the sum is 10", "wrong sum"},
        {2, HINT, 1, "the opposite of 5 is 6", "does not read"},
        {3, HINT, 2, "2 minus signs", "minus signs"},
        {6, HINT, 1, "x - 100", "not equal to the problem"},
        {11, HINT, 1,
         "x\x01"
         "2\x02 + 5x",
         "wrong product"},
        {12, HINT, 1, "all divide by 3", "greatest common number"},
        {13, HINT, 2, "14x gives 7", "wrong quotient"},
        {14, HINT, 3, "(a + b)(b - a)", "rule that is wrong"},
        {15, HINT, 1, "product 12 sum 8", "trinomial"},
        {15, HINT, 3, "3 and 4", "in order"},
        {17, HINT, 0, "subtract 8 from", "added to x"},
        {18, HINT, 3, "divide both by 4", "in front of x"},
        {19, HINT, 1, "(x + 9)(x - 4) = 0", "does not hold"},
        {20, HINT, 1, "x + y = 100", "does not hold"},
        {3, EXAMPLE, 4, "5 minus signs", "minus signs"},
        {5, EXAMPLE, 3, "2 * 3 = 7", "does not hold"},
        {12, EXAMPLE, 4, "lowest power y", "lowest power"},
        {15, EXAMPLE, 6, "(x - 3)(x - 9)", "answers in inverse video"},
        {17, EXAMPLE, 2, "x + 1 - 1 = 5 - 2", "does not hold"},
        {19, EXAMPLE, 4, "x + 100 = 0", "does not hold"},
        {20, EXAMPLE, 6, "x = 5", "answers in inverse video"},
    };
    for (const auto& c : cases) {
        // This is a copy: spoiling the shared course would carry over into later cases and tests.
        TopicFiles t = the_course().topics[static_cast<std::size_t>(c.topic - 1)];
        // Only the first problem of each list is ever spoiled, so the others need not be checked
        // again for every case.
        t.solve.resize(1);
        t.build.resize(1);
        MathLine line = c.where == ANSWER ? answer_line() : plain_line();
        put(line, c.text, c.where == ANSWER);
        if (c.where == ANSWER)
            t.solve[0].answers[0] = line;
        else if (c.where == HINT)
            t.build[0].hints.at(c.index) = line;
        else
            t.examples[0].at(c.index) = line;
        // One bad line may raise several faults, and the expected one can be any of them. The line
        // break after each keeps a match from running across two messages.
        std::string faults;
        for (const std::string& f : verify_topic(t))
            faults += f + "\n";
        EXPECT_NE(faults.find(c.says), std::string::npos)
            << t.name << " took " << c.text << ", or found only\n"
            << faults;
    }
}

// Three things are compared for each topic: the shared course against a second one from the same
// seed, against one from the next seed, and against the source file in the repository. A change to
// what the generator makes therefore needs the committed files made again.
TEST(Course, SameSeedSameSourceAndTheRepositoryHoldsIt) {
    const Course again = make_course(COURSE_SEED);
    const Course other = make_course(COURSE_SEED + 1);
    bool differs = false;
    for (std::size_t k = 0; k < again.topics.size(); ++k) {
        const std::string source = topic_source(the_course().topics[k]);
        EXPECT_EQ(source, topic_source(again.topics[k]));
        // One differing topic is enough, so the result is gathered over the whole loop and tested
        // after it.
        differs = differs || source != topic_source(other.topics[k]);
        const auto path =
            std::filesystem::path(QC_SOURCE_DIR) / "course" / source_file_name(again.topics[k]);
        EXPECT_EQ(read_file(path), source) << path << " is not what course-gen makes";
    }
    EXPECT_TRUE(differs) << "the seed changes nothing";
}

TEST(Course, IntendedTypingFillsTheBlanksExactly) {
    for (const TopicFiles& t : the_course().topics) {
        for (const auto* set : {&t.solve, &t.build}) {
            for (const Problem& p : *set) {
                // The record list takes writable char pointers, so the answers are copied, and the
                // copies must live as long as the list is used.
                std::string lines[2] = {p.answers[0].bytes, p.answers[1].bytes};
                // Laid out as a record is: two problem lines, not needed here, then the two
                // answers at 2 and 3, then the closing null.
                char* list[] = {nullptr, nullptr, lines[0].data(), lines[1].data(), nullptr};
                ASSERT_LT(lines[0].size(), static_cast<std::size_t>(ANSWER_SIZE));
                prepare_answers(list);
                // A problem with one answer line goes through here as well: its second line and
                // typing are both empty, so the first slot is already the end of the text.
                for (int e = 0; e < 2; ++e) {
                    char* typed = typed_answers[e];
                    const std::string& typing = p.answers[e].typing;
                    // The placeholders measure like the answer, so the cursor lands on
                    // the blank marks drawn from the record.
                    const int n = static_cast<int>(lines[e].size());
                    // Together the two checks tie three widths: the placeholders and the finished
                    // answer by the program's measure, and the answer by the generator's.
                    EXPECT_EQ(large_text_width(typed, n), large_text_width(lines[e].c_str(), n));
                    EXPECT_EQ(large_text_width(lines[e].c_str(), n), large_width(lines[e]));
                    // Typing goes from blank to blank, stepping over fixed marks. If x = is fixed
                    // and -3 is to be typed, the slots are 4 and 5, and the next is 6, the closing
                    // zero.
                    int slot = next_slot(typed, 0);
                    for (char c : typing) {
                        // This has to stop the test: with the blanks used up the slot stands on
                        // the closing zero, and the next write would destroy it.
                        ASSERT_TRUE(is_answer_blank(static_cast<unsigned char>(typed[slot])))
                            << t.name << ": more typing than blanks in " << readable(lines[e]);
                        ASSERT_TRUE(std::isalnum(static_cast<unsigned char>(c)) ||
                                    is_operator_char(static_cast<unsigned char>(c)));
                        typed[slot] = c;
                        slot = next_slot(typed, slot + 1);
                    }
                    // Standing on the closing zero means that no blank was left unfilled.
                    EXPECT_EQ(typed[slot], '\0') << t.name << ": blanks left over";
                    // The typed characters and the fixed marks around them must together spell the
                    // stored answer.
                    EXPECT_STREQ(typed, lines[e].c_str()) << t.name;
                    // Read as mathematics, so that another order of it is judged too.
                    static MathTree tree;
                    EXPECT_TRUE(read_math_line(lines[e].c_str(), &tree))
                        << t.name << ": " << readable(lines[e]);
                }
            }
        }
    }
}

// The generator measures lines with functions of its own, and a line it believes to fit would be
// drawn at another width if they disagreed with the program's. Hints and problem lines are
// compared in large text, worked examples in small.
TEST(Course, EveryLineMeasuresAsTheProgramMeasuresIt) {
    for (const TopicFiles& t : the_course().topics) {
        for (const Problem& p : t.build) {
            for (const auto* lines : {&p.hints}) {
                for (const MathLine& l : *lines) {
                    // The length counts stored bytes, markup included, not the characters seen.
                    const int n = static_cast<int>(l.bytes.size());
                    EXPECT_EQ(large_text_width(l.bytes.c_str(), n), large_width(l.bytes));
                }
            }
            for (const MathLine& l : p.lines) {
                const int n = static_cast<int>(l.bytes.size());
                EXPECT_EQ(large_text_width(l.bytes.c_str(), n), large_width(l.bytes));
            }
        }
        for (const auto& ex : t.examples) {
            for (const MathLine& l : ex) {
                const int n = static_cast<int>(l.bytes.size());
                EXPECT_EQ(small_text_width(l.bytes.c_str(), n), small_width(l.bytes));
            }
        }
    }
}

TEST(Course, BuiltDiskChecksClean) {
    const std::filesystem::path tool = std::filesystem::path(QC_BUILD_DIR) / "quad-disk";
    const std::filesystem::path disk = std::filesystem::path(QC_BUILD_DIR) / "disk";
    if (!std::filesystem::exists(tool) || !std::filesystem::exists(disk)) {
        GTEST_SKIP() << "quad-disk or the built disk is not there";
    }
    const std::filesystem::path out =
        std::filesystem::temp_directory_path() / "qc-course-check.txt";
    // The error stream is joined after the output is sent to the file, so both end up in the
    // report; the other order would leave errors on the console.
    const std::string command =
        tool.string() + " check " + disk.string() + " > " + out.string() + " 2>&1";
    const int status = std::system(command.c_str());
    // The command has ended by now, so the report is complete.
    const std::string report = read_file(out);
    EXPECT_EQ(status, 0) << report;
    // The words are looked for besides the exit status, so a disk that passes with a mere warning
    // still fails here.
    EXPECT_EQ(report.find("warning"), std::string::npos) << report;
    EXPECT_EQ(report.find("error"), std::string::npos) << report;
}
