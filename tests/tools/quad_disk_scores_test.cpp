// SPDX-License-Identifier: GPL-3.0-or-later
// quad-disk scores: a class's scores.csv files read as the tutor writes them,
// old and new, and summed up as text and as a page.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/host/score_file.h"
#include "quad-disk/score_reader.h"
#include "quad-disk/score_summary.h"
#include "support/process.h"
#include "support/temp_dir.h"
#include "tools/quad_disk_run.h"

namespace {

// The header the tutor writes today, and the one before the printed column.
const std::string HEADER = pc::score_header();
// Nine columns ending in missed problems, so a hand-written line under it needs no printed field.
const std::string OLD_HEADER =
    "name,date,file,first problem,last problem,attempted,correct,percentage,missed problems\r\n";

// Goes through the tutor's own writer, so the reader is tested on what that really produces.
// Callers join the results without adding line ends, so each has to bring its own.
std::string line(const pc::ScoreLine& score) {
    return pc::score_csv_line(score);
}

struct Read {
    std::vector<quad_disk::ScoreRun> runs;
    std::vector<std::string> notes;
};

// Nothing is opened here: the text is passed in, and the path is a label that the tests look for
// in the notes.
Read read(const std::string& text) {
    Read r;
    quad_disk::read_score_text("class/scores.csv", text, r.runs, r.notes);
    return r;
}

TEST(ScoresRead, EveryColumnReadIsOneTheTutorWrites) {
    // Commas are put at both ends so that each name is looked for as a whole field: ",date,"
    // cannot match inside a longer column name, and the first and last columns can still be found.
    const std::string names = "," + HEADER.substr(0, HEADER.find('\r')) + ",";
    for (int c = 0; c < quad_disk::SCORE_COLUMN_COUNT; ++c) {
        const std::string name = quad_disk::SCORE_COLUMNS[c];
        EXPECT_NE(names.find("," + name + ","), std::string::npos) << name;
    }
}

TEST(ScoresRead, WhatTheTutorWritesReadsBackAsTyped) {
    // Values that are hard to bring through a CSV file unchanged: a comma, quotes, and texts
    // beginning with =, - or @, which spreadsheets may take for formulas.
    const pc::ScoreLine lines[] = {
        {"Ann", "12/01/88", "Add Monomials", 1, 5, 5, 3, 60, "2 4"},
        {"O'Neil, B", "\"today\"", "fracs.prb", 3, 22, 20, 20, 100, ""},
        {"=1+2", "-3", "@file", 1, 1, 1, 0, 0, "1"},
    };
    std::string text = HEADER;
    for (const pc::ScoreLine& score : lines) {
        text += line(score);
    }
    const Read r = read(text);
    // The streamed text is evaluated only when the check fails, and then notes[0] exists.
    EXPECT_TRUE(r.notes.empty()) << r.notes[0];
    ASSERT_EQ(r.runs.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(r.runs[k].name, lines[k].name);
        EXPECT_EQ(r.runs[k].date, lines[k].date);
        EXPECT_EQ(r.runs[k].file, lines[k].file);
        EXPECT_EQ(r.runs[k].attempted, lines[k].attempted);
        EXPECT_EQ(r.runs[k].correct, lines[k].correct);
        EXPECT_EQ(r.runs[k].percentage, lines[k].percentage);
    }
    EXPECT_EQ(r.runs[0].missed, (std::vector<int>{2, 4}));
    EXPECT_TRUE(r.runs[1].missed.empty());
}

// Six texts for one and the same run, so one set of expectations serves them all. A tenth field
// beyond the nine named columns is passed over, printed may be missing from a line, and the
// reordered file has capitals in its column names and no first or last problem at all.
TEST(ScoresRead, OlderAndNewerFilesReadByTheirColumnsNames) {
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"the header before the printed column",
         OLD_HEADER + "\"Ann\",\"d\",\"Add\",1,5,5,3,60,\"2 4\"\r\n"},
        {"a newer tutor's line under it, one column more",
         OLD_HEADER + "\"Ann\",\"d\",\"Add\",1,5,5,3,60,\"2 4\",yes\r\n"},
        {"columns added at the end",
         "name,date,file,first problem,last problem,attempted,correct,"
         "percentage,missed problems,printed,seed,room\r\n"
         "\"Ann\",\"d\",\"Add\",1,5,5,3,60,\"2 4\",no,7,\"B2\"\r\n"},
        {"an older tutor's line under a newer header, the last columns missing",
         "name,date,file,first problem,last problem,attempted,correct,percentage,missed "
         "problems,printed\r\n\"Ann\",\"d\",\"Add\",1,5,5,3,60,\"2 4\"\r\n"},
        {"columns in another order, LF line ends, a spreadsheet's byte order mark",
         "\xEF\xBB\xBFPercentage,Name,Missed Problems,File,Correct,Attempted,Date\n"
         "60,Ann,2 4,Add,3,5,d\n"},
        {"blank lines, and the header again where two files were put end to end",
         OLD_HEADER + "\r\n" + OLD_HEADER + "\"Ann\",\"d\",\"Add\",1,5,5,3,60,\"2 4\"\r\n\r\n"},
    };
    for (const Case& c : cases) {
        const Read r = read(c.text);
        EXPECT_TRUE(r.notes.empty()) << c.what << ": " << r.notes[0];
        ASSERT_EQ(r.runs.size(), 1u) << c.what;
        EXPECT_EQ(r.runs[0].name, "Ann") << c.what;
        EXPECT_EQ(r.runs[0].file, "Add") << c.what;
        EXPECT_EQ(r.runs[0].date, "d") << c.what;
        EXPECT_EQ(r.runs[0].percentage, 60) << c.what;
        EXPECT_EQ(r.runs[0].missed, (std::vector<int>{2, 4})) << c.what;
    }
}

// Each bad line is tried alone, and said holds only a part of the note. In the first case field 1
// opens before Ann and closes at the quote before d, so the d is text after a closing quote.
TEST(ScoresRead, ALineThatIsNotARunIsNamedAndSkipped) {
    struct Case {
        const char* line;
        const char* said;
    } cases[] = {
        {"\"Ann,\"d\",\"Add\",1,5,5,3,60,\"\"", "text after the closing quote of field 1"},
        {"\"Ann\",\"d\",\"Add\",1,5,5,3,60,\"2 4", "the quote of field 9 is not closed"},
        {"An\"n,\"d\",\"Add\",1,5,5,3,60,\"\"", "a quote inside field 1 that is not quoted"},
        {"\"Ann\",\"d\",\"Add\",1,5,five,3,60,\"\"", "attempted \"five\" is not a number"},
        {"\"Ann\",\"d\",\"Add\",1,5,5,3,101,\"\"",
         "percentage \"101\" is not a number from 0 to 100"},
        {"\"Ann\",\"d\",\"Add\",1,5,5,-3,60,\"\"", "correct \"-3\" is not a number"},
        {"\"Ann\",\"d\",\"Add\",1,5,5,6,100,\"\"", "more problems correct than attempted"},
        {"\"Ann\",\"d\",\"Add\",1,5,5,3,60,\"2 x\"",
         "missed problems \"2 x\" are not problem numbers"},
        {"\"Ann\",\"d\",\"Add\",1,5,5,3,60,\"0\"", "are not problem numbers"},
        {"\"Ann\",\"d\",\"Add\",1,5", "no attempted (5 fields)"},
        {"\"\x1b[2J\",\"d\",\"Add\",1,5,5,3,x,\"\"", "percentage \"x\""},
    };
    const std::string good = "\"Bo\",\"d\",\"Add\",1,5,5,5,100,\"\"\r\n";
    for (const Case& c : cases) {
        const Read r = read(OLD_HEADER + good + c.line + "\r\n" + good);
        ASSERT_EQ(r.notes.size(), 1u) << c.line;
        EXPECT_EQ(r.notes[0].rfind("class/scores.csv:3: skipped: ", 0), 0u) << r.notes[0];
        EXPECT_NE(r.notes[0].find(c.said), std::string::npos) << r.notes[0];
        EXPECT_EQ(r.runs.size(), 2u) << c.line;  // the lines around it are read
    }
    // A last line without its end is cut short (a full disk), or still being written.
    Read cut = read(OLD_HEADER + good + "\"Ann\",\"d\",\"Add\",1,5,5,3,6");
    // The 6 is in range, though it could be the start of 60; the missing line end is what must be
    // reported, and nothing else.
    EXPECT_EQ(
        cut.notes,
        (std::vector<std::string>{"class/scores.csv:3: skipped: cut short, the line has no end"}));
    // Without a header the columns are not known: nothing is guessed.
    Read headless = read(good + good);
    ASSERT_EQ(headless.notes.size(), 1u);
    EXPECT_NE(headless.notes[0].find("class/scores.csv:1: skipped: no header line"),
              std::string::npos);
    EXPECT_TRUE(headless.runs.empty());
    // A file that is no scores file at all is not named line by line.
    std::string noise = OLD_HEADER;
    for (int k = 0; k < 25; ++k) {
        noise += "\x7f\"ELF\r\n";
    }
    const Read binary = read(noise + good);
    ASSERT_EQ(binary.notes.size(), 21u);
    EXPECT_EQ(binary.notes[19].rfind("class/scores.csv:21: skipped: ", 0), 0u);
    EXPECT_EQ(binary.notes[20], "class/scores.csv: skipped 5 lines more");
    EXPECT_EQ(binary.runs.size(), 1u);
    // Nothing attempted is no result, and no fault.
    Read none = read(OLD_HEADER + "\"Bo\",\"\",\"Factor\",,,0,0,0,\"\"\r\n");
    EXPECT_TRUE(none.notes.empty());
    EXPECT_TRUE(none.runs.empty());
}

TEST(ScoresSummary, BestLastAndTheProblemsMissedMostOften) {
    std::string text = HEADER;
    // Ann and ANN, and Add and add, are to be taken as one student and one topic, under the
    // spelling that came first. Ann's three runs at Add score 40, 80 and 60, so her best and last
    // differ.
    const pc::ScoreLine lines[] = {
        {"Ann", "1/5", "Add", 1, 5, 5, 2, 40, "1 3 4"},
        {"Bo", "1/5", "Add", 1, 5, 5, 5, 100, ""},
        {"ANN", "1/6", "add", 1, 5, 5, 4, 80, "3"},
        {"Ann", "1/7", "Add", 1, 5, 5, 3, 60, "3 4"},
        {"Cy", "1/7", "Add", 1, 5, 5, 1, 20, "1 2 3 4"},
        {"Ann", "1/7", "Factor", 1, 2, 2, 2, 100, ""},
    };
    for (const pc::ScoreLine& score : lines) {
        text += line(score);
    }
    const std::vector<quad_disk::TopicResults> topics = quad_disk::summarise(read(text).runs);
    ASSERT_EQ(topics.size(), 2u);
    const quad_disk::TopicResults& add = topics[0];
    EXPECT_EQ(add.file, "Add");
    ASSERT_EQ(add.students.size(), 3u);
    const quad_disk::StudentResult& ann = add.students[0];
    EXPECT_EQ(ann.name, "Ann");
    EXPECT_EQ(ann.runs, 3);
    EXPECT_EQ(ann.best, 80);
    EXPECT_EQ(ann.last, 60);
    EXPECT_EQ(ann.last_date, "1/7");
    // She missed 3 in three runs, 4 in two and 1 in one; the most frequent comes first and a
    // single miss has no count.
    EXPECT_EQ(quad_disk::missed_text(ann), "3 (3x), 4 (2x), 1");
    EXPECT_EQ(add.median_best, 80);  // of 80, 100 and 20
    EXPECT_EQ(add.median_last, 60);  // of 60, 100 and 20
    EXPECT_EQ(topics[1].median_best, 100);
    // The middle of two students can fall on a half, as 70 and 75 give 72.5; a whole median is
    // shown without decimals.
    EXPECT_EQ(quad_disk::median_text(72.5), "72.5");
    EXPECT_EQ(quad_disk::median_text(80), "80");

    // Cy missed four problems but the table shows three, the lowest numbers first where the counts
    // are equal. A row with nothing missed ends after its date, with no trailing blanks.
    EXPECT_EQ(quad_disk::score_table(topics),
              "Add: 3 students; class median: best 80%, last 60%\n"
              "  Student  Runs  Best  Last  Last date  Missed most often\n"
              "  Ann         3   80%   60%  1/7        3 (3x), 4 (2x), 1\n"
              "  Bo          1  100%  100%  1/5\n"
              "  Cy          1   20%   20%  1/7        1, 2, 3\n"
              "\n"
              "Factor: 1 student; class median: best 100%, last 100%\n"
              "  Student  Runs  Best  Last  Last date  Missed most often\n"
              "  Ann         1  100%  100%  1/7\n"
              "\n");
}

class ScoresCommand : public testing::Test {
  protected:
    qc_test::TempDir tmp;
    const std::string ann = HEADER + line({"Ann", "1/5", "Add", 1, 5, 5, 4, 80, "2"});
    const std::string bo = HEADER + line({"Bo", "1/6", "Add", 1, 5, 5, 5, 100, ""});
};

TEST_F(ScoresCommand, ReadsEveryScoresFileUnderTheFoldersOnce) {
    tmp.write("lab/room1/scores.csv", ann);
    tmp.write("lab/room2/deep/scores.csv", bo);
    tmp.write("lab/room2/notes.csv", "not read");
    // The link leads back to lab, so a walk that followed it without remembering where it had been
    // would go round or meet the files again.
    std::filesystem::create_directory_symlink(tmp / "lab", tmp / "lab/room1/loop");
    // The file in room1 can be reached through all three paths. Reading it twice would show as 2
    // in Ann's Runs column, where 1 is expected.
    const qc_test::Ran ran = qc_test::quad_disk(
        {"scores", tmp / "lab", tmp / "lab/room1", tmp / "lab/room1/scores.csv"});
    EXPECT_EQ(ran.status, 0) << ran.err;
    EXPECT_EQ(ran.err, "");
    EXPECT_NE(ran.out.find("Add: 2 students"), std::string::npos) << ran.out;
    EXPECT_NE(ran.out.find("  Ann         1"), std::string::npos) << ran.out;

    const qc_test::Ran missing = qc_test::quad_disk({"scores", tmp / "lab", tmp / "nowhere"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find(tmp / "nowhere: error: no such file or folder"), std::string::npos);
    EXPECT_NE(missing.out.find("Add: 2 students"), std::string::npos);  // the rest is summed up

    tmp.write("empty/readme.txt", "");
    const qc_test::Ran none = qc_test::quad_disk({"scores", tmp / "empty"});
    EXPECT_EQ(none.status, 1);
    EXPECT_NE(none.err.find("no scores.csv file found"), std::string::npos);
}

TEST_F(ScoresCommand, ThePageStandsAloneAndShowsNamesAsText) {
    tmp.write("lab/scores.csv",
              ann + line({"<b>Eve</b> & \"co\"", "1/7", "<i>Add</i>", 1, 5, 5, 1, 20, "3"}));
    // The test never makes the out folder, so the command has to create it before it can write the
    // page.
    const qc_test::Ran ran =
        qc_test::quad_disk({"scores", "--html", tmp / "out/class.html", tmp / "lab"});
    ASSERT_EQ(ran.status, 0) << ran.err;
    EXPECT_EQ(ran.out, "wrote " + tmp / "out/class.html\n");
    const std::string page = qc_test::contents(tmp / "out/class.html");
    EXPECT_EQ(page.rfind("<!DOCTYPE html>", 0), 0u);
    // Each of these could let the page load something from elsewhere or lead out of it. "http:"
    // also rules out the usual xmlns attribute on the svg elements, which HTML does not need.
    for (const char* fetched : {"<script", "http:", "https:", "src=", "href=", "url(", "@import"}) {
        EXPECT_EQ(page.find(fetched), std::string::npos) << fetched;
    }
    EXPECT_NE(page.find("&lt;b&gt;Eve&lt;/b&gt; &amp; &quot;co&quot;"), std::string::npos);
    // The check covers the whole page, so its own markup cannot use plain b or i tags either.
    EXPECT_EQ(page.find("<b>"), std::string::npos);
    EXPECT_EQ(page.find("<i>"), std::string::npos);
    // A chart a topic: "Add" and "<i>Add</i>".
    int charts = 0;
    for (std::size_t at = page.find("<svg class=\"chart\""); at != std::string::npos;
         at = page.find("<svg class=\"chart\"", at + 1)) {
        ++charts;
    }
    EXPECT_EQ(charts, 2);
    EXPECT_NE(page.find("@page{size:A4"), std::string::npos);
    EXPECT_NE(page.find("name=\"viewport\""), std::string::npos);
}

TEST_F(ScoresCommand, WrongArgumentsSayWhatIsWrongInOneLine) {
    const struct {
        std::vector<std::string> args;
        const char* said;
    } cases[] = {
        {{"scores"}, "quad-disk scores: no PATH\n"},
        {{"scores", "--html", "x.html"}, "quad-disk scores: no PATH\n"},
        {{"scores", "x", "--html"}, "quad-disk scores: --html takes the FILE to write\n"},
        {{"scores", "--htm", "x"}, "quad-disk scores: unknown option --htm\n"},
    };
    // Status 2 marks wrong arguments, where 1 in the tests above marks paths that gave nothing to
    // read. In the second case x.html is taken as the value of --html, so no PATH remains.
    for (const auto& c : cases) {
        const qc_test::Ran ran = qc_test::quad_disk(c.args);
        EXPECT_EQ(ran.status, 2) << c.said;
        EXPECT_EQ(ran.err, c.said + std::string("Try 'quad-disk scores --help'.\n"));
    }
    const qc_test::Ran help = qc_test::quad_disk({"scores", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("usage: quad-disk scores [--html FILE] PATH...\n", 0), 0u);
}

}  // namespace
