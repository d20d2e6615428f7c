// The printed score report: the figures of the screen, one line feed a line
// (the printer device turns each into CR LF), and a percent sign after the
// percentage.
#include "practice/report_printer.h"

#include <cstdarg>
#include <cstdio>

#include "lesson/lesson_state.h"
#include "platform/pc.h"

namespace {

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

void print_score_report(const ScoreFigures& figures) {
    if (!pc::printer_open())
        return;
    print_line("\n\n\n QUADCRUSHER!\n\n\n");
    print_line("NAME: %s\n", lesson.student_name);
    print_line("DATE: %s\n", lesson.lesson_date);
    print_line("FILE: ");
    print_line("%s\n\n\n", figures.file_name);
    print_line("Problems attempted   ");
    if (figures.attempted == 0) {
        print_line("%d\n", 0);
    } else {
        print_line("#%d - #%d\n", lesson.first_problem,
                   lesson.first_problem + figures.attempted - 1);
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
    pc::printer_close();
}
