// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/study_screen.h"

#include <cstdio>
#include <cstring>

#include "device/screen.h"
#include "lesson/curriculum.h"
#include "text/draw_math.h"
#include "text/math_text.h"
#include "text/print.h"

namespace {

constexpr int EXAMPLE_PANEL_BOTTOM = 108;
constexpr int DENOMINATOR_DEPTH = 13;  // a small-layout line reaches this far below its row

// Only what fits in the upper panel is drawn: a longer example is cut off
// rather than written over the bands.
constexpr bool fits_example_panel(int row) {
    return row + DENOMINATOR_DEPTH <= EXAMPLE_PANEL_BOTTOM;
}
static_assert(fits_example_panel(13 * (EXAMPLE_PANEL_LINES - 1) + 10) &&
              !fits_example_panel(13 * EXAMPLE_PANEL_LINES + 10));

void draw_example_line(const char* line, int row) {
    if (!fits_example_panel(row))
        return;
    set_text_cursor(row, EXAMPLE_TEXT_COLUMN);
    draw_math_small(line);
}

}  // namespace

bool has_text(const StudyText& text, int i) {
    return i >= 0 && i < text.count && text.line[i][0] != 0;
}

void draw_study_frame(int subject, int topic) {
    fill_rect(0, 191, 0, 0, 1);
    fill_rect(0, 191, 38, 39, 1);
    fill_rect(0, 2, 0, 39, 1);
    fill_rect(182, 191, 0, 39, 1);
    fill_rect(109, 118, 0, 39, 1);
    clear_study_panels();
    print_at(183, 2, " <-- -->: Move arrow   <Esc>: Menu ");
    if (subject < 0 || subject >= SUBJECT_ROWS || topic < 0 || topic >= TOPIC_SLOTS)
        return;
    const char* item = topic_menus[subject][topic];
    if (item == nullptr || std::strlen(item) < 3)
        return;
    const int length = static_cast<int>(std::strlen(item));
    char title[48];
    std::snprintf(title, sizeof title, " %s ",
                  item + 3);  // the item less its digit, point and blank
    print_at(110, (39 - length) / 2 + 1, title);
}

void clear_study_panels() {
    fill_rect(3, 108, 1, PANEL_LAST_COLUMN, 0);
    clear_step_panel();
}

void clear_step_panel() {
    fill_rect(119, 181, 1, PANEL_LAST_COLUMN, 0);
}

// The whole example, every step's result included, is shown from the start;
// empty lines take no room. The rule under the problem stands a little lower
// when the problem's last line holds a fraction, whose denominator would
// otherwise be struck through; it stays above the first result line.
void draw_example(const StudyText& example) {
    int n = 0;
    bool fraction_last = false;
    for (int i = 0; i < 2; ++i) {
        if (!has_text(example, i))
            continue;
        draw_example_line(example.line[i], 13 * n + 10);
        fraction_last = std::strchr(example.line[i], FRAC_OPEN) != nullptr;
        ++n;
    }
    const int rule = fraction_last ? 13 * (n - 1) + 10 + DENOMINATOR_DEPTH + 1 : 13 * n + 7;
    fill_rect(rule, rule, 0, 39, 1);
    for (int i = 2; i < example.count; ++i) {
        if (!has_text(example, i))
            continue;
        draw_example_line(example.line[i], 13 * n + 14);
        ++n;
    }
}

// The group's first character (its '&') is never shown; a group longer than
// the panel shows its first seven lines.
void draw_step_text(const StudyText& steps, int first, int end) {
    for (int i = first, n = 0; i < end && i < steps.count && n < STEP_PANEL_LINES; ++i, ++n) {
        const char* line = steps.line[i];
        if (i == first && line[0] != 0)
            ++line;
        print_at(120 + 9 * n, STEP_TEXT_COLUMN, line);
    }
}

// Marker row k stands level with the example line drawn with n = k - 1.
void draw_step_marker(int marker_row, const char* text) {
    const int row = 13 * marker_row + 1;
    if (row >= 3 && fits_example_panel(row))
        print_at(row, 3, text);
}
