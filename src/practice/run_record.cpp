// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/run_record.h"

#include <cstdio>
#include <cstring>

#include "lesson/curriculum.h"
#include "lesson/lesson_state.h"
#include "platform/records.h"

static_assert(records::MAX_PROBLEMS == MISSED_FLAGS, "a missed flag for every problem kept");

namespace {

// Room for a name, date or file name with each byte written as two.
constexpr int PRINTABLE_SIZE = 2 * CUSTOM_NAME_SIZE + 1;
// Room for the missed problems' numbers, a blank before each.
constexpr int MISSED_TEXT_SIZE = 4 * MISSED_FLAGS + 1;

char name_text[PRINTABLE_SIZE];
char date_text[PRINTABLE_SIZE];
char file_text[PRINTABLE_SIZE];
char missed_text[MISSED_TEXT_SIZE];
pc::ScoreLine score_line;

int run_subject = 0, run_topic = 0;
bool run_printed = false;
bool place_found = false;
records::Place kept_place;
records::Run run;
// The missed flags carried into the run from the last one: a carried flag
// still set is still to be retaken, one cleared was retaken right.
std::uint8_t carried[MISSED_FLAGS];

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
        if (!missed_in_run(i))
            continue;
        const int room = MISSED_TEXT_SIZE - n;
        const int length = std::snprintf(missed_text + n, static_cast<std::size_t>(room),
                                         n == 0 ? "%d" : " %d", i + 1);
        if (length < 0 || length >= room)
            break;
        n += length;
    }
}

const char* topic_name(int subject, int topic) {
    if (subject < 0 || subject >= SUBJECT_ROWS || topic < 0 || topic >= TOPIC_SLOTS)
        return "";
    const char* item = topic_menus[subject][topic];
    if (item == nullptr || std::strlen(item) < 3)
        return "";
    return item + 3;  // without its digit, point and blank
}

int activity() {
    return lesson.topic_index == 0 ? SOLVE_IT : lesson.practice_mode;
}

const records::Run& run_as_it_stands() {
    run.score = run_score_line(count_score(run_subject, run_topic));
    run.data_path = lesson.data_path;
    run.file = file_names[lesson.topic_index];
    run.activity = activity();
    run.place.next_problem = next_problem[lesson.practice_mode][lesson.topic_index];
    std::memcpy(run.place.missed, lesson.missed, sizeof run.place.missed);
    return run;
}

}  // namespace

bool missed_in_run(int i) {
    return i >= 0 && i < MISSED_FLAGS && lesson.missed[i] && !carried[i];
}

ScoreFigures count_score(int subject, int topic) {
    ScoreFigures figures{};
    int retaken_right = 0;  // carried problems, each counted in correct_count
    for (int i = 0; i < MISSED_FLAGS; ++i) {
        figures.missed += missed_in_run(i) ? 1 : 0;
        figures.to_retake += lesson.missed[i] ? 1 : 0;
        retaken_right += carried[i] && !lesson.missed[i] ? 1 : 0;
    }
    figures.correct = lesson.correct_count - retaken_right;
    if (figures.correct < 0)
        figures.correct = 0;
    figures.attempted = figures.missed + figures.correct;
    if (figures.attempted > 0)
        figures.percentage = 100 * figures.correct / figures.attempted;
    if (figures.percentage < 0)
        figures.percentage = 0;
    figures.file_name = lesson.topic_index == 0 ? custom_file_name : topic_name(subject, topic);
    return figures;
}

const pc::ScoreLine& run_score_line(const ScoreFigures& figures) {
    printable_copy(lesson.student_name, sizeof lesson.student_name, name_text);
    printable_copy(lesson.lesson_date, sizeof lesson.lesson_date, date_text);
    printable_copy(figures.file_name, CUSTOM_NAME_SIZE, file_text);
    name_course(file_text);
    list_missed();
    const bool any = figures.attempted > 0;
    score_line = {name_text,
                  date_text,
                  file_text,
                  any ? lesson.first_problem : 0,
                  any ? lesson.first_problem + figures.attempted - 1 : 0,
                  figures.attempted,
                  figures.correct,
                  figures.percentage,
                  missed_text,
                  run_printed};
    return score_line;
}

int kept_next_problem() {
    place_found = records::find_place(lesson.data_path, file_names[lesson.topic_index], activity(),
                                      kept_place);
    return place_found ? kept_place.next_problem : 0;
}

void begin_run_record(int subject, int topic) {
    run_subject = subject;
    run_topic = topic;
    run_printed = false;
    // Only those before the run's first problem are carried: one from it on is
    // the run's own to answer afresh, and moves the topic on as new ones do.
    std::memset(carried, 0, sizeof carried);
    for (int i = 0; place_found && i < MISSED_FLAGS && i + 1 < lesson.first_problem; ++i)
        carried[i] = kept_place.missed[i] != 0 ? 1 : 0;
    std::memcpy(lesson.missed, carried, sizeof lesson.missed);
    place_found = false;
    hand_run_standing();  // from its first problem on, the run is kept if closed
}

void note_run_printed() {
    run_printed = true;
}

void hand_run_standing() {
    records::run_stands(run_as_it_stands());
}

int end_run_record() {
    const int lost = records::run_ended(run_as_it_stands());
    run_printed = false;
    return lost;
}
