// SPDX-License-Identifier: GPL-3.0-or-later
// The printed score report: the figures of the screen, one line feed a line
// (the printer device turns each into CR LF), and a percent sign after the
// percentage.
#include "practice/report_printer.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "lesson/curriculum.h"
#include "lesson/lesson_state.h"

namespace {

// Room for a name, date or file name with each byte written as two.
constexpr int PRINTABLE_SIZE = 2 * CUSTOM_NAME_SIZE + 1;
// Room for the missed problems' numbers, a blank before each.
constexpr int MISSED_TEXT_SIZE = 4 * MISSED_FLAGS + 1;

char name_text[PRINTABLE_SIZE];
char date_text[PRINTABLE_SIZE];
char file_text[PRINTABLE_SIZE];
char missed_text[MISSED_TEXT_SIZE];

// A control byte from a name (a teacher's file name may hold CR, LF or ESC)
// would start a new line or a terminal's escape in the report: it is written
// as a caret and a letter instead, as cat -v shows it (ESC is ^[).
void printable_copy(const char* text, int size, char* out) {
    int n = 0;
    for (int i = 0; i < size && text[i] != '\0' && n < PRINTABLE_SIZE - 2; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < ' ' || c == 0x7F) {
            out[n++] = '^';
            out[n++] = static_cast<char>(c == 0x7F ? '?' : c + '@');
        } else {
            out[n++] = static_cast<char>(c);
        }
    }
    out[n] = '\0';
}

// A topic of a generated course is named with its seed, in the report and its
// line of scores.csv: problem 7 of one seed is not problem 7 of another.
void name_course(char* topic) {
    const unsigned long long seed = pc::course_seed();
    if (lesson.topic_index == 0 || seed == 0)
        return;
    const std::size_t length = std::strlen(topic);
    std::snprintf(topic + length, PRINTABLE_SIZE - length, ", course %llu", seed);
}

// The numbers of the missed problems, a blank between.
void list_missed() {
    int n = 0;
    missed_text[0] = '\0';
    for (int i = 0; i < MISSED_FLAGS; ++i) {
        if (!lesson.missed[i])
            continue;
        const int room = MISSED_TEXT_SIZE - n;
        const int length = std::snprintf(missed_text + n, static_cast<std::size_t>(room),
                                         n == 0 ? "%d" : " %d", i + 1);
        if (length < 0 || length >= room)
            break;
        n += length;
    }
}

// Formats into a bounded buffer and sends what fits; the compiler checks each
// format against its values.
__attribute__((format(printf, 1, 2))) void print_line(const char* format, ...) {
    char text[160];
    std::va_list values;
    va_start(values, format);
    const int length = std::vsnprintf(text, sizeof text, format, values);
    va_end(values);
    constexpr int room = static_cast<int>(sizeof text) - 1;
    if (length > 0)
        pc::printer_write(text, length < room ? length : room);
}

}  // namespace

pc::Printed print_score_report(const ScoreFigures& figures) {
    if (!pc::printer_open())
        return pc::Printed::failed;
    printable_copy(lesson.student_name, sizeof lesson.student_name, name_text);
    printable_copy(lesson.lesson_date, sizeof lesson.lesson_date, date_text);
    printable_copy(figures.file_name, CUSTOM_NAME_SIZE, file_text);
    name_course(file_text);
    const int last = lesson.first_problem + figures.attempted - 1;
    print_line("\n\n\n QUADCRUSHER!\n\n\n");
    print_line("NAME: %s\n", name_text);
    print_line("DATE: %s\n", date_text);
    print_line("FILE: ");
    print_line("%s\n\n\n", file_text);
    print_line("Problems attempted   ");
    if (figures.attempted == 0) {
        print_line("%d\n", 0);
    } else {
        print_line("#%d - #%d\n", lesson.first_problem, last);
    }
    print_line("Problems correct     %d\n", lesson.correct_count);
    print_line("Percentage correct   %d%%\n\n\n\n\n\n", figures.percentage);
    print_line("Incorrect problems:\n");
    bool written = false;
    for (int i = 0; i < MISSED_FLAGS; ++i) {
        if (!lesson.missed[i])
            continue;
        print_line(written ? ",%d" : "%d", i + 1);
        written = true;
    }
    print_line("\n");
    list_missed();
    const pc::ScoreLine score = {name_text,
                                 date_text,
                                 file_text,
                                 figures.attempted > 0 ? lesson.first_problem : 0,
                                 figures.attempted > 0 ? last : 0,
                                 figures.attempted,
                                 lesson.correct_count,
                                 figures.percentage,
                                 missed_text};
    return pc::printer_close(score);
}
