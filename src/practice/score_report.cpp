// SPDX-License-Identifier: GPL-3.0-or-later
// The score screen that closes every run: the figures, the missed problems, the
// retake question, more problems, the menu, or the printed report.
#include "practice/score_report.h"

#include <cstring>

#include "data/problem_path.h"
#include "data/record_file.h"
#include "device/keys.h"
#include "device/screen.h"
#include "lesson/curriculum.h"
#include "lesson/lesson_state.h"
#include "lesson/number_text.h"
#include "platform/aid.h"
#include "platform/pc.h"
#include "platform/records.h"
#include "practice/problem_runner.h"
#include "practice/report_printer.h"
#include "practice/run_record.h"
#include "text/print.h"

namespace {

constexpr int NUMBER_SIZE = 12;
const char RETAKE_QUESTION[] = "Retake missed items? Y/N";
constexpr long NOTE_PASSES = 30'000;  // 1.5 s

// A number whose last digit stands at column 36.
void print_right_aligned(int row, int value) {
    char text[NUMBER_SIZE];
    int_to_text(value, text);
    print_at(row, 37 - static_cast<int>(std::strlen(text)), text);
}

// Prints value at (row, column) and gives the column after it.
int print_number(int row, int column, int value) {
    char text[NUMBER_SIZE];
    int_to_text(value, text);
    print_at(row, column, text);
    return column + static_cast<int>(std::strlen(text));
}

bool great_score(const ScoreFigures& figures) {
    return (figures.correct == 10 && lesson.practice_mode == BUILD_YOUR_SKILL) ||
           figures.correct == SOLVE_IT_GOAL;
}

// The list of missed problems stays inside the panel of figures (rows 75..153):
// its last row of text is 142.
constexpr int LAST_LIST_ROW = 142;

bool missed_after(int i) {
    for (int k = i + 1; k < MISSED_FLAGS; ++k)
        if (lesson.missed[k])
            return true;
    return false;
}

// Numbers run on from column 22 of the row and wrap to column 2 of the next one.
// A list too long for the panel (a teacher's file may hold many more problems
// than the course's thirty) ends in "..." on its last row; the printed report
// has it whole.
void print_missed_list(int row) {
    print_at(row, 21, "#");
    int column = 22;
    bool written = false;
    for (int i = 0; i < MISSED_FLAGS; ++i) {
        if (!lesson.missed[i])
            continue;
        char text[NUMBER_SIZE];
        int_to_text(i + 1, text);
        const int length = static_cast<int>(std::strlen(text));
        if (written)
            print_at(row, column++, ",");
        if (column > 35 && row < LAST_LIST_ROW) {
            row += 10;
            column = 2;
        }
        // On the last row a number leaves room for ",..." when more follow.
        if (row == LAST_LIST_ROW && column + length + (missed_after(i) ? 4 : 0) > 39) {
            print_at(row, column, "...");
            return;
        }
        print_at(row, column, text);
        column += length;
        written = true;
    }
}

void draw_figures(const ScoreFigures& figures) {
    fill_rect(0, 191, 0, 39, 1);
    fill_pattern(25, 63, 1, 38, 0);
    print_at(30, 2, "NAME:");
    print_at(30, 8, lesson.student_name);
    print_at(30, 22, "DATE:");
    print_at(30, 28, lesson.lesson_date);
    print_at(40, 2, "FILE:");
    print_at(50, 4, figures.file_name);

    fill_pattern(75, 153, 1, 38, 0);
    print_at(80, 2, "Problems attempted:");
    if (figures.attempted == 0) {
        print_right_aligned(79, 0);
    } else {
        print_at(79, 29, "#");
        print_number(79, 30, lesson.first_problem);
        print_at(79, 33, "- #");
        print_number(79, 36, lesson.first_problem + figures.attempted - 1);
    }
    print_at(94, 2, "Problems correct:");
    print_right_aligned(94, figures.correct);
    print_at(109, 2, "Percentage correct:");
    print_right_aligned(109, figures.percentage);
    // A percent sign, as on the printed report (the small font has one).
    print_at(109, 37, "%");

    // The praise takes row 122 whole, so a list of missed problems goes under it
    // with its own heading rather than over the student's name.
    int list_row = 122;
    if (great_score(figures)) {
        print_at(122, 10, "GREAT SCORE,");
        print_at(122, 23, lesson.student_name);
        print_at(122, 23 + static_cast<int>(std::strlen(lesson.student_name)), "!");
        list_row = 132;
    }
    // The list is what the retake offers: this run's misses and those carried
    // from an earlier sitting, in the order they are retaken.
    if (list_row == 122 || figures.to_retake > 0)
        print_at(list_row, 2, "Incorrect problems:");
    if (figures.to_retake > 0)
        print_missed_list(list_row);
    fill_pattern(155, 190, 4, 35, 0);
}

int fold_upper(int key) {
    return key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key;
}

// True for Y; N, or Esc, clears the question away.
bool retake_wanted() {
    print_at(160, 7, RETAKE_QUESTION);
    offer_yes_no_taps(160, 7, RETAKE_QUESTION, "");
    for (;;) {
        const int key = fold_upper(read_key());
        if (key == 'Y' || key == 'N' || key == KEY_ESC)
            aid::no_tap_places();
        if (key == 'Y')
            return true;
        if (key == 'N' || key == KEY_ESC)
            break;
    }
    fill_pattern(155, 190, 4, 35, 0);
    return false;
}

// The printer prompt takes the box of the questions, so that it covers no part
// of the list of missed problems. True for Enter; Esc goes back unprinted.
bool printer_ready() {
    fill_pattern(155, 190, 4, 35, 0);
    if (pc::printer_downloads()) {
        print_at(160, 8, "No printer on this page:");
        print_at(170, 5, "press <Ret> to save the report,");
    } else {
        print_at(160, 9, "Be sure printer is on,");
        print_at(170, 11, "then press <Ret>.");
    }
    print_at(180, 12, "<ESC> to cancel.");
    return read_enter_or_esc();
}

// A line centred in the box of the prompts (columns 4 to 35).
constexpr int NOTE_WIDTH = 32;
void print_centred(int row, const char* text) {
    print_at(row, 4 + (NOTE_WIDTH - static_cast<int>(strnlen(text, NOTE_WIDTH))) / 2, text);
}

// Up to three lines in the printer prompt's place, long enough to be read:
// the window shows no standard error.
void show_note(const char* first, const char* second, const char* third) {
    fill_pattern(155, 190, 4, 35, 0);
    print_centred(third != nullptr ? 160 : 165, first);
    print_centred(third != nullptr ? 170 : 175, second);
    if (third != nullptr)
        print_centred(180, third);
    pc::spin(pc::Loop::note, NOTE_PASSES);
}

// A folder too long for the box keeps its end, where its own name is.
const char* fitted_folder(const char* folder, char* text, int size) {
    const int length = static_cast<int>(std::strlen(folder));
    if (length < size)
        return folder;
    std::strcpy(text, "...");
    std::strcpy(text + 3, folder + length - (size - 4));
    return text;
}

// Where the report went: the file and the folder it is in.
void show_printed(pc::Printed printed) {
    if (printed == pc::Printed::failed) {
        show_note("The report could not", "be written.", nullptr);
        return;
    }
    const char* first = "Report saved as";
    if (printed == pc::Printed::printed)
        first = "Printed, and saved as";
    if (printed == pc::Printed::not_printed)
        first = "Not printed; saved as";
    // A page's download goes where the browser puts it: no folder to name.
    if (pc::printer_downloads()) {
        show_note(first, pc::printer_report_name(), nullptr);
        return;
    }
    char folder[NOTE_WIDTH + 1];
    char in_folder[NOTE_WIDTH + 1];
    std::strcpy(in_folder, "in ");
    std::strcat(in_folder, fitted_folder(pc::printer_report_folder(), folder, NOTE_WIDTH - 2));
    show_note(first, pc::printer_report_name(), in_folder);
}

}  // namespace

namespace {

// run_goes_on is false after the finale, which ends the run whatever the
// student answers: the screen then offers only what it does, the menu and the
// printer, and no retake nor more problems.
int score_screen(int subject, int topic, bool run_goes_on) {
    const ScoreFigures figures = count_score(subject, topic);
    hand_run_standing();
    for (;;) {
        lesson.retake_missed = 0;
        draw_figures(figures);
        if (run_goes_on && figures.to_retake > 0 && retake_wanted()) {
            lesson.retake_missed = 1;
            lesson.problem_number = 1;
            return 1;
        }
        if (run_goes_on &&
            next_problem[lesson.practice_mode][lesson.topic_index] <= count_records(problem_path)) {
            print_at(160, 5, "<Enter> to solve more problems.");
        }
        print_at(170, 13, "<ESC> for menu.");
        print_at(180, 15, "P to print.");
        for (int key = read_key();; key = read_key()) {
            if (key == KEY_ESC)
                return 0;
            if (run_goes_on && key == KEY_ENTER &&
                count_records(problem_path) >= lesson.problem_number)
                return 1;
            if (key == 'P' || key == 'p')
                break;
        }
        if (printer_ready()) {
            const pc::Printed printed = print_score_report(figures);
            if (printed != pc::Printed::failed) {
                note_run_printed();
                hand_run_standing();
            }
            show_printed(printed);
        }
    }
}

}  // namespace

int show_score(int subject, int topic) {
    return score_screen(subject, topic, true);
}

void show_closing_score(int subject, int topic) {
    score_screen(subject, topic, false);
}

void show_lost_records(int lost) {
    if ((lost & records::SCORE_LOST) != 0)
        show_note("The score could not be", "added to scores.csv.", nullptr);
    if ((lost & records::PLACE_LOST) != 0)
        show_note("Your place could not be", "kept for next time.", nullptr);
}
