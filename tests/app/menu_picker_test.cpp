// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/menu_picker.h"

#include <gtest/gtest.h>

#include "app/app_fixture.h"
#include "device/screen.h"
#include "support/headless.h"
#include "support/screen.h"
#include "text/font.h"

namespace {

constexpr int TOP = 85, LEFT = 10, PROMPT_ROW = 150, PROMPT_COL = 24;

class MenuPicker : public AppTest {
  protected:
    // Picks from items on a fresh screen; the picker's result, or 99 when the
    // keys ran out first.
    int pick(MenuItems items, const char* keys, int initial) {
        int result = 99;
        qc_test::run_headless({"--keys", keys}, [&] {
            set_graphics_mode();
            load_fonts();
            result = menu_pick(items, TOP, LEFT, PROMPT_ROW, PROMPT_COL, initial);
        });
        return result;
    }
};

TEST_F(MenuPicker, KeysMoveTheBarAndOnlyEnterConfirms) {
    struct Case {
        const char* keys;
        int initial;
        int result;
        int bar;  // where the bar stands at the end; the echo is that item's digit
    } cases[] = {
        {"<Enter>", 0, 0, 0},
        {"<Enter>", 2, 2, 2},
        {"<Esc>", 3, -1, 3},
        {"3<Enter>", 0, 2, 2},
        {"3", 0, 99, 2},  // a digit moves the bar but does not confirm
        {"7<Enter>", 0, 0, 0},
        {"1<Enter>", 0, 0, 0},  // the current item's own digit: the two XORs cancel
        {"<Up><Left><Enter>", 0, 0, 0},
        {"<Down><Right><Down><Up><Enter>", 0, 2, 2},
        {"6<Down><Right><Enter>", 0, 5, 5},
        {"<Tab><F1><Home>x<Enter>", 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        EXPECT_EQ(pick(activity_menu, c.keys, c.initial), c.result);
        EXPECT_EQ(highlighted_item(TOP, LEFT, 6), c.bar);
        EXPECT_EQ(qc_test::text_at(PROMPT_ROW, PROMPT_COL, 1), std::string(1, '1' + c.bar));
        std::string item = activity_menu[c.bar];
        EXPECT_EQ(qc_test::text_at(TOP + 8 * c.bar, LEFT + 1, static_cast<int>(item.size())), item);
    }
}

TEST_F(MenuPicker, LettersAreMatchedInUpperCase) {
    const char* const letters[] = {"A. Apple", "B. Banana", "c. cherry", nullptr};
    EXPECT_EQ(pick(letters, "b<Enter>", 0), 1);
    EXPECT_EQ(qc_test::text_at(PROMPT_ROW, PROMPT_COL, 1), "B");
    // An item whose first character is a small letter cannot be reached by
    // typing, nor by an arrow, which types the neighbour's first character.
    EXPECT_EQ(pick(letters, "c<Enter>", 0), 0);
    EXPECT_EQ(pick(letters, "<Down><Down><Enter>", 0), 1);
}

TEST(FindItem, FirstExactMatchOrNone) {
    const char* const items[] = {"1. one", "2. two", "2. again", "a. small", nullptr};
    EXPECT_EQ(find_item(items, '1'), 0);
    EXPECT_EQ(find_item(items, '2'), 1);
    EXPECT_EQ(find_item(items, 'a'), 3);
    EXPECT_EQ(find_item(items, 'A'), -1);
    EXPECT_EQ(find_item(items, '9'), -1);
    EXPECT_EQ(find_item(items, 0), -1);
    EXPECT_EQ(find_item(items, '1' | 0x80), -1);
}

}  // namespace
