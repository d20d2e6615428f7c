// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/menu_fixture.h"

#include <gtest/gtest.h>

#include "support/record_writer.h"
#include "support/screen.h"

namespace menu_test {

namespace {

// Tells from the text on the screen where a script ended, and checks the highlight bar there
// against the menu's place and size. walk ties this together: for each step it sets up anew, runs
// the keys from the program's start, names the screen, then compares bar and text.
struct Menu {
    int top, left, items;
};

Menu menu_of(Screen screen) {
    switch (screen) {
        case SUBJECTS:
            return {64, 4, 6};
        case TOPICS:
            return {80, 1, 8};
        case CUSTOM:
            return {85, 10, 3};
        case CHOOSER:
            return {24, 9, 9};
        default:
            return {85, 10, 6};
    }
}

}  // namespace

// The first heading that matches wins, so the order of these tests decides for a screen that shows
// two of them.
Screen screen_shown() {
    if (qc_test::text_at(0, 6, 28) == "PLEASE CHECK YOUR DATA DISK,")
        return DISK_ERROR;
    if (qc_test::text_at(170, 7, 19) == "Begin with problem?")
        return START;
    if (qc_test::text_at(48, 2, 9) == "SUBJECTS:")
        return SUBJECTS;
    if (qc_test::text_at(65, 2, 7) == "TOPICS:")
        return TOPICS;
    if (qc_test::text_at(16, 2, 5) == "File:")
        return CUSTOM;
    if (qc_test::text_at(65, 2, 11) == "ACTIVITIES:")
        return ACTIVITIES;
    if (qc_test::text_at(150, 8, 12) == "Your choice?")
        return CHOOSER;
    // What remains when no heading matched; the farewell's own text is not looked at.
    return FAREWELL;
}

void MenuLoop::SetUp() {
    AppTest::SetUp();
    write_problems("FAC.GCF", 12);
    write_problems("LFAC.GCF", 12);
    test_support::write_record_file(disk / "tFAC.GCF", {{"Find the factor of each term."}});
    test_support::write_record_file(disk / "eFAC.GCF", {{"6x+3", "3(2x+1)"}, {"4y", "4(y)"}});
}

void MenuLoop::walk(const Step* steps, int count) {
    for (int i = 0; i < count; i++) {
        const Step& s = steps[i];
        SCOPED_TRACE(s.what);
        // Writes the topic's files again for each step, so a change a test made to FAC.GCF before
        // the walk is lost.
        SetUp();
        EXPECT_EQ(run_program(DIALOG + s.keys), 3);
        Screen screen = screen_shown();
        EXPECT_EQ(screen, s.screen);
        // The bar is read only on the expected screen, since another menu's rows would give a
        // meaningless second failure.
        if (screen == s.screen && screen != START && screen != DISK_ERROR) {
            Menu m = menu_of(screen);
            EXPECT_EQ(highlighted_item(m.top, m.left, m.items), s.bar);
        }
        if (s.text != nullptr) {
            int length = static_cast<int>(std::string(s.text).size());
            EXPECT_EQ(qc_test::text_at(s.row, s.col, length), s.text);
        }
    }
}

}  // namespace menu_test
