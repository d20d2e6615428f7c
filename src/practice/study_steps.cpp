// SPDX-License-Identifier: GPL-3.0-or-later
// Study the Steps: two worked examples of a topic share one text of step
// explanations; the arrows walk through the steps of one example, then the
// other.
#include "practice/study_steps.h"

#include <cstdio>

#include "data/disk_error.h"
#include "data/problem_path.h"
#include "data/record_file.h"
#include "device/keys.h"
#include "lesson/lesson_state.h"
#include "practice/study_screen.h"

namespace {

constexpr int STEP_SLOTS = STEP_LINES + 1;  // and the terminator
constexpr int EXAMPLE_SLOTS = EXAMPLE_LINES + 1;

const char ARROW[] = "--->";
const char NO_ARROW[] = "    ";

// Where the walk through one example stands.
struct StepPlace {
    int group_start;
    int group_end;
    int previous_start;
    int pair;    // 2s - 1 for step s: its result lines are pair + 1 and pair + 2
    int marker;  // the first arrow stands at pixel row 13 * marker + 1
};

enum StepsEnd { STEPS_NEXT, STEPS_BACK, STEPS_LEAVE };

bool starts_group(const StudyText& steps, int i) {
    return steps.line[i][0] == '&';
}

int find_group_end(const StudyText& steps, int j) {
    int m = j + 1;
    while (m < steps.count && !starts_group(steps, m))
        ++m;
    return m;
}

int find_previous_group(const StudyText& steps, int j) {
    for (int q = j - 1; q >= 1; --q) {
        if (q < steps.count && starts_group(steps, q))
            return q;
    }
    return 0;
}

int line_count(char* const* list, int slots) {
    int n = 0;
    while (n < slots - 1 && list[n] != nullptr)
        ++n;
    return n;
}

// A missing file may be a disk not yet in the drive, so the read is tried
// again after the error screen, until the student gives up with Esc. A file
// that is there but lacks the record or breaks the layout stays so however
// often it is read: after the error screen the student goes back to the menus
// rather than being held there.
bool read_study_record(char** list, int slots, const char* path, int n) {
    for (;;) {
        const int read = read_record(list, slots, path, n);
        if (read == 1)
            return true;
        if (!show_data_disk_error(path) || read != RECORD_CANNOT_OPEN)
            return false;
    }
}

// "t" or "e" in front of the topic's file name, on the data path; false when
// the path does not fit, as no file could then be opened by it.
bool study_path(char* path, char letter, const char* topic_file) {
    const int length =
        std::snprintf(path, PATH_SIZE, "%.79s%c%s", lesson.data_path, letter, topic_file);
    return length >= 0 && length < PATH_SIZE;
}

// The study files keep their capitals; nothing else is read while the viewer
// runs, so the three records stay in the pool after it is marked free.
bool read_study_files(const char* topic_file, char** steps, char** first, char** second) {
    char steps_path[PATH_SIZE];
    char examples_path[PATH_SIZE];
    if (!study_path(steps_path, 't', topic_file) || !study_path(examples_path, 'e', topic_file)) {
        show_data_disk_error(nullptr);
        return false;
    }
    keep_case = 1;
    const bool read = read_study_record(steps, STEP_SLOTS, steps_path, 1) &&
                      read_study_record(first, EXAMPLE_SLOTS, examples_path, 1) &&
                      read_study_record(second, EXAMPLE_SLOTS, examples_path, 2);
    keep_case = 0;
    reset_text_pool();
    return read;
}

void draw_arrows(const StudyText& example, const StepPlace& place, const char* text) {
    draw_step_marker(place.marker, text);
    if (has_text(example, place.pair + 2))
        draw_step_marker(place.marker + 1, text);
}

void step_forward(const StudyText& steps, const StudyText& example, StepPlace& place) {
    clear_step_panel();
    draw_arrows(example, place, NO_ARROW);
    place.pair += 2;
    place.marker += has_text(example, place.pair) ? 2 : 1;
    draw_arrows(example, place, ARROW);
    place.previous_start = place.group_start;
    place.group_start = place.group_end;
    place.group_end = find_group_end(steps, place.group_start);
    draw_step_text(steps, place.group_start, place.group_end);
}

void step_back(const StudyText& steps, const StudyText& example, StepPlace& place) {
    clear_step_panel();
    draw_arrows(example, place, NO_ARROW);
    place.marker -= has_text(example, place.pair) ? 2 : 1;
    place.pair -= 2;
    draw_arrows(example, place, ARROW);
    place.group_end = place.group_start;
    place.group_start = place.previous_start;
    place.previous_start = find_previous_group(steps, place.group_start);
    draw_step_text(steps, place.group_start, place.group_end);
}

StepsEnd step_through(const StudyText& steps, const StudyText& example, bool can_go_back) {
    StepPlace place{0, find_group_end(steps, 0), 0, 1, has_text(example, 1) ? 3 : 2};
    draw_example(example);
    draw_step_text(steps, place.group_start, place.group_end);
    draw_arrows(example, place, ARROW);
    for (;;) {
        switch (read_key()) {
            case KEY_RIGHT:
                if (place.group_end >= steps.count)
                    return STEPS_NEXT;
                step_forward(steps, example, place);
                break;
            case KEY_LEFT:
                if (place.group_start > 0) {
                    step_back(steps, example, place);
                } else if (can_go_back) {
                    return STEPS_BACK;
                }
                break;
            case KEY_ESC:
                return STEPS_LEAVE;
            default:
                break;
        }
    }
}

}  // namespace

void study_steps(const char* topic_file, int subject, int topic) {
    char* steps[STEP_SLOTS];
    char* examples[2][EXAMPLE_SLOTS];
    if (!read_study_files(topic_file, steps, examples[0], examples[1]))
        return;
    const StudyText step_text{steps, line_count(steps, STEP_SLOTS)};
    draw_study_frame(subject, topic);
    int e = 0;
    while (e < 2) {
        const StudyText example{examples[e], line_count(examples[e], EXAMPLE_SLOTS)};
        const StepsEnd end = step_through(step_text, example, e == 1);
        if (end == STEPS_LEAVE)
            return;
        clear_study_panels();
        e = end == STEPS_NEXT ? e + 1 : 0;
    }
}
