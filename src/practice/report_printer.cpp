// SPDX-License-Identifier: GPL-3.0-or-later
// The printed score report: the figures of the screen, one line feed a line
// (the printer device turns each into CR LF), and a percent sign after the
// percentage.
#include "practice/report_printer.h"

#include <cstdarg>
#include <cstdio>

#include "lesson/lesson_state.h"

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

pc::Printed print_score_report(const ScoreFigures& figures) {
    if (!pc::printer_open())
        return pc::Printed::failed;
    const pc::ScoreLine& score = run_score_line(figures);
    print_line("\n\n\n QUADCRUSHER!\n\n\n");
    print_line("NAME: %s\n", score.name);
    print_line("DATE: %s\n", score.date);
    print_line("FILE: ");
    print_line("%s\n\n\n", score.file);
    print_line("Problems attempted   ");
    if (figures.attempted == 0) {
        print_line("%d\n", 0);
    } else {
        print_line("#%d - #%d\n", score.first, score.last);
    }
    print_line("Problems correct     %d\n", figures.correct);
    print_line("Percentage correct   %d%%\n\n\n\n\n\n", figures.percentage);
    print_line("Incorrect problems:\n");
    bool written = false;
    for (int i = 0; i < MISSED_FLAGS; ++i) {
        if (!missed_in_run(i))
            continue;
        print_line(written ? ",%d" : "%d", i + 1);
        written = true;
    }
    print_line("\n");
    return pc::printer_close();
}
