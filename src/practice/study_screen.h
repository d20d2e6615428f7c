// SPDX-License-Identifier: GPL-3.0-or-later
// The screen of the worked-example viewer: the frame, the example in the upper
// panel, a step's explanation in the lower one, and the arrows between them.
#pragma once

// A group of a steps text shows this many lines in the lower panel; the upper
// panel draws this many lines of an example (problem lines included).
constexpr int STEP_PANEL_LINES = 7;
constexpr int EXAMPLE_PANEL_LINES = 7;

// A steps line is printed from column 2, an example line drawn from column 8,
// and both panels reach to column 38: the columns a line of each may take.
constexpr int STEP_TEXT_COLUMN = 2;
constexpr int EXAMPLE_TEXT_COLUMN = 8;
constexpr int PANEL_LAST_COLUMN = 38;
constexpr int STEP_TEXT_COLUMNS = PANEL_LAST_COLUMN - STEP_TEXT_COLUMN + 1;
constexpr int EXAMPLE_TEXT_COLUMNS = PANEL_LAST_COLUMN - EXAMPLE_TEXT_COLUMN + 1;

// The lines of one study record and how many there are.
struct StudyText {
    char* const* line;
    int count;
};

// A line that is missing counts as empty, so files that break the layout never
// lead the viewer past the end of a list.
bool has_text(const StudyText& text, int i);

// The frame round both panels, the line of keys and the topic's name between them.
void draw_study_frame(int subject, int topic);
// Both panels emptied, and the lower one alone.
void clear_study_panels();
void clear_step_panel();
// The example in the upper panel: its problem lines, a rule, its result lines.
void draw_example(const StudyText& example);
// Lines first..end-1 of a steps text, one group, in the lower panel.
void draw_step_text(const StudyText& steps, int first, int end);
// The marker's text at the left of the upper panel, on its marker row marker_row.
void draw_step_marker(int marker_row, const char* text);
