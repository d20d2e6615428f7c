// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/practice_fixture.h"

#include <filesystem>
#include <fstream>

#include "data/record_file.h"
#include "device/screen.h"
#include "lesson/curriculum.h"
#include "lesson/lesson_state.h"
#include "practice/problem_runner.h"
#include "support/lesson_run.h"
#include "support/screen.h"
#include "text/font.h"

namespace practice_test {
namespace {

// Gives a practice test its footing: fonts read from the source tree, record files in a folder of
// the test's own, and a lesson state that looks like a run just begun. SetUp loads the fonts
// before the test body; the test then writes its problems, and start scripts the keys and fills in
// the lesson. A test that wants another problem number or first problem sets it after start, which
// would overwrite it. A font file shorter than the size asked for fails the assertion.
void load_test_font(const char* name, std::uint8_t* font, int size) {
    std::ifstream in(std::string(QC_SOURCE_DIR) + "/fonts/" + name, std::ios::binary);
    in.read(reinterpret_cast<char*>(font), size);
    ASSERT_EQ(in.gcount(), size) << name;
}

}  // namespace

std::string fixed(const std::string& s) {
    std::string marked = s;
    for (char& c : marked)
        c = static_cast<char>(c | 0x80);
    return marked;
}

Record problem(const std::string& answer, const std::vector<std::string>& hints) {
    // Strings 0 to 3 are the problem, an empty line and two answer lines, the second left empty;
    // hints begin at string 4. For the answer "5" only the 5 stays unmarked, so it is the one
    // blank.
    Record record = {"2+3", "", fixed("x=") + answer, ""};
    record.insert(record.end(), hints.begin(), hints.end());
    return record;
}

::testing::AssertionResult text_at(int row, int column, const std::string& text) {
    const std::string shown = qc_test::text_at(row, column, static_cast<int>(text.size()));
    if (shown == text)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << row << ", " << column << ") reads \"" << shown << "\", not \"" << text << "\"";
}

void PracticeTest::SetUp() {
    std::filesystem::create_directories(root_ / "disk");
    load_test_font("FLOW.SET", small_font, SMALL_FONT_BYTES);
    load_test_font("LARGE.SET", large_font, LARGE_FONT_BYTES);
}

void PracticeTest::write_disk_file(const std::string& name, const std::vector<Record>& records) {
    test_support::write_record_file(root_ / ("disk/" + name), records);
}

void PracticeTest::start(const std::string& keys, int mode,
                         const std::vector<std::string>& options) {
    // Any value but -1 leaves start here, with the lesson fields below not set; the caller still
    // goes on.
    ASSERT_EQ(qc_test::LessonRun()
                  .disk(root_ / "disk")
                  .printer(root_ / "reports")
                  .keys(keys)
                  .options(options)
                  .from_load()
                  .start(),
              -1);
    set_graphics_mode();
    std::snprintf(lesson.student_name, sizeof lesson.student_name, "%s", "Ann");
    std::snprintf(lesson.lesson_date, sizeof lesson.lesson_date, "%s", "12/01/88");
    std::snprintf(lesson.data_path, sizeof lesson.data_path, "%s", "\\");
    lesson.practice_mode = mode;
    lesson.topic_index = 1;
    lesson.problem_number = 1;
    lesson.first_problem = 1;
}

std::string PracticeTest::printed_report() const {
    const std::vector<std::string> reports = qc_test::printed_reports(root_ / "reports");
    return reports.empty() ? std::string() : reports.front();
}

}  // namespace practice_test
