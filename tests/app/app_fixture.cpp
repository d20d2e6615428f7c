// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app_fixture.h"

#include <cstring>

#include "support/headless.h"
#include "support/screen.h"

void AppTest::SetUp() {
    qc_test::lesson_at_load();
}

void AppTest::write_problems(const std::string& name, int count) {
    // All count records are identical, so a test cannot tell from the text which problem is on
    // screen.
    std::vector<test_support::Record> records(count, {"6x+3", "", "3(2x+1)", ""});
    test_support::write_record_file(disk / name, records);
}

void AppTest::write_file_list(const std::vector<std::string>& names) {
    // The inner braces make the whole list one record, with each name a field of it.
    test_support::write_record_file(disk / "FILEFILE", {names});
}

int AppTest::run_program(const std::string& keys, std::vector<std::string> options) {
    return qc_test::run_status(
        qc_test::LessonRun().disk(disk.path()).keys(keys).options(options).run_program());
}

int highlighted_item(int top_row, int left_column, int items) {
    int found = -1;
    for (int i = 0; i < items; i++) {
        // Items lie 8 pixel rows apart. With items 1 and 3 lit, found goes -1, 1, -2; a further
        // lit item leaves it at -2, since only -1 gives way to an index.
        if (qc_test::cell_colour(top_row + 8 * i, left_column) == 3)
            found = found == -1 ? i : -2;
    }
    return found;
}
