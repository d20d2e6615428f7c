// SPDX-License-Identifier: GPL-3.0-or-later
// The program's first minute: graphics, fonts, the title, and the questions that
// say who is working and where the data disk is.
#include "app/start_up.h"

#include <cstring>

#include "app/file_chooser.h"
#include "app/line_input.h"
#include "app/menu_loop.h"
#include "data/record_file.h"
#include "device/keys.h"
#include "device/screen.h"
#include "lesson/curriculum.h"
#include "lesson/lesson_state.h"
#include "lesson/random.h"
#include "platform/aid.h"
#include "platform/pc.h"
#include "platform/records.h"
#include "platform/run.h"
#include "practice/problem_runner.h"
#include "sound/speaker.h"
#include "text/draw_math.h"
#include "text/font.h"
#include "text/math_text.h"
#include "text/print.h"

char title_text[] = "QUAD-CRUSHER!";
char answer_buffer[4] = "   ";
char filefile_path[80];
char disk_test_path[80];

namespace {

constexpr int LOCATION_WIDTH = 37;

const char NAME_QUESTION[] = "Name: <Enter>";
const char DATE_QUESTION[] = "Date: <Enter>";
const char SOUND_QUESTION[] = "Sound effects? (Y/N) <Enter>";
const char OWN_DISK_QUESTION[] = "Your own data disk? (Y/N) <Enter>";

// The question whose answer chose the data disk: where the dialog goes back to
// when the student leaves the data-disk screen with Esc.
enum DiskQuestion { OWN_DISK, DRIVE, LOCATION };
DiskQuestion disk_question = OWN_DISK;

int to_upper(int ch) {
    return ch >= 'a' && ch <= 'z' ? ch - 'a' + 'A' : ch;
}

// Edits the one-letter answer until it is Y or N; Esc only asks again.
int ask_yes_no(int row, const char* question, int field_column, char default_letter) {
    answer_buffer[0] = default_letter;
    answer_buffer[1] = '\0';
    print_at(row, 2, question);
    offer_yes_no_taps(row, 2, question, "<Enter>");
    for (;;) {
        while (line_input(field_column, row, 1, answer_buffer) == 0) {
        }
        answer_buffer[0] = static_cast<char>(to_upper(answer_buffer[0]));
        if (answer_buffer[0] == 'Y' || answer_buffer[0] == 'N') {
            aid::no_tap_places();
            return answer_buffer[0] == 'Y';
        }
    }
}

// The drive letter, or "~" for a location of the student's own. Returns the
// letter as it stands in data_path (upper case), or 0 for Esc.
int ask_drive() {
    char* path = lesson.data_path;
    print_at(125, 2, "Data drive? (A,B,C) <Enter>");
    for (;;) {
        std::memset(path, 0, sizeof lesson.data_path);
        std::memcpy(path, "A:", 2);
        if (line_input(30, 125, 1, path) == 0)
            return 0;
        path[0] = static_cast<char>(to_upper(path[0]));
        if (path[0] == 'A' || path[0] == 'B' || path[0] == 'C' || path[0] == '~')
            return path[0];
    }
}

// The typed location becomes the prefix of every data file. Typing only the
// drive letter (or nothing) gives the drive's root, as a drive answer does.
// Else the location is the field as the screen shows it, up to the last cell
// typed into or shown again (kept: the length of a location typed before, which
// the field shows again to be edited), without trailing blanks; it gets its
// separator when it lacks one. False for Esc.
bool ask_location(int kept) {
    char* path = lesson.data_path;
    print_at(125, 2, "Where is the data located? <Enter>");
    int typed = 0;
    if (edit_line(2, 135, LOCATION_WIDTH, path, &typed) == 0)
        return false;
    const int reach = typed > kept ? typed : kept;
    if (reach <= 2) {
        path[2] = '\\';
        path[3] = '\0';
        return true;
    }
    // A character typed past the old end, after cells the cursor only passed
    // over, stands where the screen shows it: the cells before it are blanks.
    for (int i = 0; i < reach; i++) {
        if (path[i] == '\0')
            path[i] = ' ';
    }
    int n = reach;
    while (n > 0 && path[n - 1] == ' ')
        n--;
    if (n == 0 || (path[n - 1] != '\\' && path[n - 1] != '/'))
        path[n++] = '\\';
    path[n] = '\0';
    return true;
}

// The location typed before, without the separator ask_location put after it,
// as the field shows it again; its length.
int typed_location_length() {
    char* path = lesson.data_path;
    int n = static_cast<int>(strnlen(path, sizeof lesson.data_path - 1));
    if (n > 0 && path[n - 1] == '\\')
        path[--n] = '\0';
    return n;
}

// The question from, answered; false for Esc.
bool ask_disk_question(DiskQuestion from) {
    char* path = lesson.data_path;
    disk_question = from;
    if (from == LOCATION)
        return ask_location(typed_location_length());
    const int drive = ask_drive();
    if (drive == '~') {
        disk_question = LOCATION;
        return ask_location(0);
    }
    path[2] = '\\';
    path[3] = '\0';
    return drive != 0;
}

// The questions about the data disk, from the question from on. Esc at a
// question or at the wait for the disk goes one question back, so that a student
// without a disk of their own can still answer N and use the built-in one.
void ask_data_location(DiskQuestion from) {
    for (;;) {
        if (from == OWN_DISK) {
            disk_question = OWN_DISK;
            std::strcpy(lesson.data_path, "\\");
            if (!ask_yes_no(105, OWN_DISK_QUESTION, 37, 'N'))
                return;
            from = DRIVE;
        }
        if (!ask_disk_question(from)) {
            from = disk_question == LOCATION ? DRIVE : OWN_DISK;
        } else {
            print_at(145, 2, "Insert data disk and press <Enter>.");
            int key = read_key();
            while (key != KEY_ENTER && key != KEY_ESC)
                key = read_key();
            if (key == KEY_ENTER)
                return;
            from = disk_question;  // the question just answered, asked again
        }
        fill_rect(120, 185, 1, 38, 0);
    }
}

void draw_dialog_screen() {
    fill_rect(0, 191, 0, 39, 2);
    fill_rect(5, 35, 1, 38, 0);
    set_text_cursor(10, 7);
    draw_math_large(title_text);
    fill_rect(45, 185, 1, 38, 0);
}

// Back from the data-disk screen: the dialog as it was answered, and the
// question that chose the disk asked again.
void ask_again_for_data_disk() {
    draw_dialog_screen();
    print_at(65, 2, NAME_QUESTION);
    print_at(65, 16, lesson.student_name);
    print_at(75, 2, DATE_QUESTION);
    print_at(75, 16, lesson.lesson_date);
    print_at(85, 2, SOUND_QUESTION);
    print_at(85, 32, lesson.sound_on ? "Y" : "N");
    if (disk_question != OWN_DISK) {
        print_at(105, 2, OWN_DISK_QUESTION);
        print_at(105, 37, "Y");
    }
    ask_data_location(disk_question);
}

// Today's date in the date field's eight characters, blanks after it.
void propose_today() {
    char date[sizeof lesson.lesson_date];
    records::today(date, sizeof date);
    const int length = static_cast<int>(strnlen(date, sizeof date - 1));
    std::memset(lesson.lesson_date, ' ', sizeof lesson.lesson_date - 1);
    std::memcpy(lesson.lesson_date, date, static_cast<std::size_t>(length));
}

void build_path(char* destination, const char* file) {
    std::strcpy(destination, lesson.data_path);
    std::strcat(destination, file);
}

}  // namespace

void start_up_dialog() {
    // The name field starts with the name's text only, so that the student types
    // into an empty field rather than over blanks.
    for (int i = static_cast<int>(sizeof lesson.student_name) - 2;
         i >= 0 && lesson.student_name[i] == ' '; i--)
        lesson.student_name[i] = '\0';
    print_at(65, 2, NAME_QUESTION);
    line_input(16, 65, 10, lesson.student_name);
    records::set_student(lesson.student_name, sizeof lesson.student_name);

    // Where places are kept from one sitting to the next, the date field
    // proposes today's date, typed over as the blanks would be.
    if (records::keeps_places())
        propose_today();
    print_at(75, 2, DATE_QUESTION);
    line_input(16, 75, 8, lesson.lesson_date);

    lesson.sound_on = ask_yes_no(85, SOUND_QUESTION, 32, 'Y');
    ask_data_location(OWN_DISK);
}

void reset_program_state() {
    reset_lesson_state();
    reset_curriculum_state();
    reset_record_reader();
    reset_praise_count();
    reset_noise();
    // The title changes only by the marks mark_fixed gives it when first drawn.
    for (char* c = title_text; *c != 0; ++c)
        *c = static_cast<char>(*c & 0x7F);
    std::memset(answer_buffer, ' ', sizeof answer_buffer - 1);
    answer_buffer[sizeof answer_buffer - 1] = 0;
    subject_choice = topic_choice = activity_choice = 0;
    custom_file_names = 0;
}

void start_program() {
    lesson.retake_missed = 0;
    // The second mode switch wipes whatever the font loader printed.
    set_graphics_mode();
    load_fonts();
    set_graphics_mode();
    // Keys typed while the program loaded must not answer the first question.
    while (key_waiting())
        read_key();

    mark_fixed(title_text);
    draw_dialog_screen();
    seed_random(run::random_seed(START_SEED));

    start_up_dialog();
    for (;;) {
        build_path(filefile_path, "FILEFILE");
        build_path(disk_test_path, "FAC.GCF");
        if (check_data_disk())
            break;
        ask_again_for_data_disk();
    }
    fill_rect(0, 191, 0, 39, 0);
    menu_loop();
}
