// SPDX-License-Identifier: GPL-3.0-or-later
// The program's main loop: from a subject to a topic to an activity, and back to
// the activities after every run, for the rest of the program's life.
#include "app/menu_loop.h"

#include <cstring>

#include "app/farewell.h"
#include "app/file_chooser.h"
#include "app/line_input.h"
#include "app/menu_picker.h"
#include "app/start_up.h"
#include "data/disk_error.h"
#include "data/problem_path.h"
#include "data/record_file.h"
#include "device/screen.h"
#include "lesson/curriculum.h"
#include "lesson/lesson_state.h"
#include "lesson/number_text.h"
#include "platform/pc.h"
#include "practice/problem_runner.h"
#include "practice/run_record.h"
#include "practice/score_report.h"
#include "practice/study_steps.h"
#include "text/draw_math.h"
#include "text/print.h"

int subject_choice = 0;
int topic_choice = 0;
int activity_choice = 0;

namespace {

enum Screen { TOP, TOPICS, ACTIVITIES, START_QUESTION };

constexpr int CUSTOM_FILE = 0;
constexpr int EXIT_SUBJECT = 6;
constexpr int STUDY_THE_STEPS = 0;
constexpr int NEW_SUBJECT = 3;
constexpr int NEW_TOPIC = 4;
constexpr int EXIT_ACTIVITY = 5;
// The largest number the start question's buffer can show whole.
constexpr int MAX_SHOWN_PROBLEM = 999;

const char YOUR_CHOICE[] = "Your choice? <Enter>";

bool is_built_in() {
    return subject_choice != CUSTOM_FILE;
}

// The name a menu item stands for: its text after the digit, the point and the blank.
const char* item_name(const char* item) {
    return item + 3;
}

// Puts the number's text into answer_buffer. Bytes after the text are cleared, so
// that a digit left over from a longer number never joins what the student types.
void set_answer_number(int value) {
    char text[12];
    int_to_text(value, text);
    std::memset(answer_buffer, 0, sizeof answer_buffer);
    for (int i = 0; i < static_cast<int>(sizeof answer_buffer) - 1 && text[i] != '\0'; i++)
        answer_buffer[i] = text[i];
}

// The decimal value of the typed answer: blanks skipped, an optional sign, then
// digits up to the first non-digit; no digits give 0.
int answer_value() {
    const char* s = answer_buffer;
    while (*s == ' ' || *s == '\t')
        s++;
    int sign = 1;
    if (*s == '+' || *s == '-')
        sign = *s++ == '-' ? -1 : 1;
    int value = 0;
    while (*s >= '0' && *s <= '9')
        value = value * 10 + (*s++ - '0');
    return sign * value;
}

void draw_subjects_heading() {
    print_at(48, 2, "SUBJECTS:");
    print_at(148, 3, YOUR_CHOICE);
}

// With a note, when the subjects stand in for a teacher's list that offered nothing.
Screen subjects_screen(bool list_note) {
    fill_rect(0, 191, 0, 39, 2);
    fill_rect(5, 35, 1, 38, 0);
    fill_rect(45, 185, 1, 38, 0);
    set_text_cursor(10, 7);
    draw_math_large(title_text);
    draw_subjects_heading();
    if (list_note)
        draw_file_list_note();
    int k;
    // Esc never leaves the subjects: there is nothing before them to go back to.
    while ((k = menu_pick(subject_menu, 64, 4, 148, 24, 0)) < 0) {
        fill_rect(45, 145, 1, 38, 0);
        draw_subjects_heading();
    }
    subject_choice = k + 1;
    if (subject_choice == EXIT_SUBJECT)
        say_farewell(5);
    return TOPICS;
}

Screen top_of_loop() {
    subject_choice = CUSTOM_FILE;
    // A FILEFILE that offers no names would bring the chooser back at once,
    // without a key between; the built-in subjects serve instead, saying why.
    if (record_file_opens(filefile_path)) {
        if (choose_custom_file(custom_file_name) == 1)
            return TOPICS;
        if (custom_file_names > 0)
            return TOP;
        return subjects_screen(true);
    }
    return subjects_screen(false);
}

Screen topics_step() {
    topic_choice = 0;
    if (is_built_in()) {
        fill_rect(0, 191, 0, 39, 2);
        fill_rect(5, 185, 1, 38, 0);
        fill_rect(50, 55, 0, 39, 2);
        print_at(20, 2, "Subject:");
        print_at(40, 5, item_name(subject_menu[subject_choice - 1]));
        print_at(65, 2, "TOPICS:");
        print_at(150, 3, YOUR_CHOICE);
        int k = menu_pick(topic_menus[subject_choice], 80, 1, 150, 24, 0);
        if (k < 0)
            return TOP;
        topic_choice = k;
    }
    lesson.topic_index = first_topic[subject_choice] + topic_choice;
    return ACTIVITIES;
}

// Picks the activity; returns -1 for Esc.
int pick_activity() {
    if (is_built_in()) {
        int k = menu_pick(activity_menu, 85, 10, 150, 24, activity_choice);
        if (k >= 0)
            activity_choice = k;
        return k;
    }
    activity_choice = 0;
    print_at(16, 2, "File:");
    print_at(29, 5, custom_file_name);
    int k = menu_pick(custom_menu, 85, 10, 150, 24, 0);
    if (k < 0)
        return k;
    // "1. Solve It!", "2. New file" and "3. Exit" stand for Solve It, New Subject and Exit.
    activity_choice = k + 2 == NEW_TOPIC ? EXIT_ACTIVITY : k + 2;
    return k;
}

Screen activities_step() {
    if (activity_choice > 2)
        activity_choice = STUDY_THE_STEPS;
    std::memset(lesson.missed, 0, sizeof lesson.missed);
    fill_rect(0, 191, 0, 39, 2);
    fill_rect(5, 185, 1, 38, 0);
    if (is_built_in()) {
        print_at(6, 2, "Subject:");
        print_at(19, 3, item_name(subject_menu[subject_choice - 1]));
        print_at(32, 2, "Topic:");
        print_at(45, 3, item_name(topic_menus[subject_choice][topic_choice]));
    }
    fill_rect(55, 60, 0, 39, 2);
    print_at(65, 2, "ACTIVITIES:");
    print_at(150, 3, YOUR_CHOICE);
    if (pick_activity() < 0) {
        if (!is_built_in())
            return TOP;
        activity_choice = STUDY_THE_STEPS;
        return TOPICS;
    }
    switch (activity_choice) {
        case EXIT_ACTIVITY:
            say_farewell(4);
        case NEW_SUBJECT:
            return TOP;
        case NEW_TOPIC:
            return TOPICS;
        case STUDY_THE_STEPS:
            study_steps(file_names[lesson.topic_index], subject_choice, topic_choice);
            activity_choice = 1;
            return ACTIVITIES;
        default:
            return START_QUESTION;
    }
}

// The records hear that a run begins and that it ended (and from the runner
// and the score screen how it stands meanwhile).
void run_problems() {
    begin_run_record(subject_choice, topic_choice);
    int go_on;
    do {
        int loaded = load_next_problem(current_problem);
        reset_text_pool();
        go_on = run_problem(current_problem, subject_choice, topic_choice, loaded);
    } while (go_on != 0);
    show_lost_records(end_run_record());
}

Screen start_question() {
    int mode = activity_choice == BUILD_YOUR_SKILL && is_built_in() ? BUILD_YOUR_SKILL : SOLVE_IT;
    lesson.practice_mode = mode;
    // Where the student left off at an earlier sitting, when places are kept.
    const int kept = kept_next_problem();
    int number = kept > 0 ? kept : next_problem[mode][lesson.topic_index];
    build_problem_path();
    // A proposal the field could not show whole starts at the beginning, as one
    // beyond the file's end does.
    if (count_records(problem_path) < number || number < 1 || number > MAX_SHOWN_PROBLEM)
        number = 1;
    lesson.problem_number = static_cast<std::int16_t>(number);
    set_answer_number(number);

    print_at(170, 7, "Begin with problem? <Enter>");
    if (line_input(35, 170, 2, answer_buffer) == 0)
        return ACTIVITIES;
    number = answer_value();
    if (number < 1)
        number = 1;
    lesson.problem_number = static_cast<std::int16_t>(number);

    int count = count_records(problem_path);
    if (count < number) {
        if (count < 0) {
            // A file that will not open has no last problem to name: it says so
            // instead, covering the question as the other message does.
            pc::report_unreadable(problem_path);
            print_at(170, 7, "This file cannot be read.     ");
        } else {
            char text[12];
            int_to_text(count, text);
            set_answer_number(count);
            print_at(170, 7, "The file ends with problem #  ");
            print_at(170, 36, text);
        }
        pc::spin(pc::Loop::ends, 30000);
        return ACTIVITIES;
    }
    next_problem[mode][lesson.topic_index] = static_cast<std::int16_t>(number);
    lesson.first_problem = static_cast<std::int16_t>(number);
    run_problems();
    if (is_built_in())
        activity_choice = (activity_choice + 1) % 3;
    lesson.correct_count = 0;
    return ACTIVITIES;
}

}  // namespace

bool check_data_disk() {
    // Only whether a file opens matters, not what it holds.
    while (!record_file_opens(filefile_path) && !record_file_opens(disk_test_path)) {
        pc::report_unreadable(filefile_path);
        if (!show_data_disk_error(disk_test_path))
            return false;
    }
    return true;
}

void menu_loop() {
    Screen screen = TOP;
    for (;;) {
        switch (screen) {
            case TOP:
                screen = top_of_loop();
                break;
            case TOPICS:
                screen = topics_step();
                break;
            case ACTIVITIES:
                screen = activities_step();
                break;
            case START_QUESTION:
                screen = start_question();
                break;
        }
    }
}
