// SPDX-License-Identifier: GPL-3.0-or-later
// Runs one problem of Build Your Skill or Solve It: loads it, lets the student
// fill the blanks with two tries, hints in Build Your Skill, and books the
// outcome in the missed flags and the topic's next problem.
#include "practice/problem_runner.h"

#include <cstring>

#include "data/disk_error.h"
#include "data/problem_path.h"
#include "data/record_file.h"
#include "device/keys.h"
#include "device/screen.h"
#include "lesson/curriculum.h"
#include "lesson/lesson_state.h"
#include "platform/aid.h"
#include "platform/pc.h"
#include "practice/answer_editor.h"
#include "practice/answer_judge.h"
#include "practice/problem_screen.h"
#include "practice/run_record.h"
#include "practice/score_report.h"
#include "rewards/finale.h"
#include "rewards/fireworks.h"
#include "sound/jingles.h"
#include "text/math_text.h"

char* current_problem[PROBLEM_SLOTS];
int praise_count = 0;

void reset_praise_count() {
    praise_count = 0;
}

namespace {

const char* const PRAISES[5] = {"   Way to go!", "Congratulations!", "    Far out!", "    Awesome!",
                                "   All Right!"};
constexpr long TRY_AGAIN_DELAY = 30000;
// With sound off no jingle holds the praise on screen, so a pause of its own does.
constexpr long PRAISE_DELAY = 30000;

// How an editing round of both answer lines ended.
enum Answers { ANSWERS_SENT, ANSWERS_LEAVE, ANSWERS_WORKED };

static_assert(MISSED_FLAGS >= MAX_RECORDS, "every problem of a file has its missed flag");

std::int16_t& topic_next_problem() {
    return next_problem[lesson.practice_mode][lesson.topic_index];
}

// The first outcome of a problem moves the topic on by one; a problem already
// flagged (missed before, or being retaken) does not move it again.
void record_outcome(int missed) {
    const int n = lesson.problem_number;
    if (n >= 1 && n <= MISSED_FLAGS) {
        if (!lesson.missed[n - 1])
            ++topic_next_problem();
        lesson.missed[n - 1] = static_cast<std::uint8_t>(missed);
    }
    hand_run_standing();  // kept as it stands should the program be closed now
}

// A problem that cannot be run is passed over without being booked: the run
// moves on by one, so it never comes back to it.
void pass_over_problem() {
    if (lesson.retake_missed) {
        ++lesson.problem_number;
    } else {
        ++topic_next_problem();
    }
}

// Two problem lines, two answer lines that fit their buffers, hints in pairs.
bool runnable_record(char* const* list) {
    int strings = 0;
    while (strings < PROBLEM_SLOTS && list[strings] != nullptr)
        ++strings;
    if (strings < FIRST_HINT || (strings - FIRST_HINT) % 2 != 0)
        return false;
    return std::strlen(list[2]) < ANSWER_SIZE && std::strlen(list[3]) < ANSWER_SIZE;
}

// The retake walk: the next missed problem from the current one on.
bool find_next_missed() {
    for (int i = lesson.problem_number < 1 ? 0 : lesson.problem_number - 1; i < MISSED_FLAGS; ++i) {
        if (lesson.missed[i]) {
            lesson.problem_number = static_cast<std::int16_t>(i + 1);
            return true;
        }
    }
    return false;
}

int finish_missed() {
    if (lesson.retake_missed)
        ++lesson.problem_number;
    return 1;
}

// Ctrl-P: true when the worked answer has been shown, which ends the problem.
bool offer_hint(char** list, int* hint) {
    const int h = *hint;
    if (list[h] == nullptr || lesson.practice_mode == SOLVE_IT)
        return false;
    record_outcome(1);
    if (list[h + 2] == nullptr) {
        show_message(1, "Any key to continue, Enter for answer.");
        if (read_key() != KEY_ENTER) {
            show_prompt_line();
            return false;
        }
    }
    show_in_hint_area(list + h);
    *hint = h + 2;
    if (list[*hint] != nullptr)
        return false;
    show_message(9, " <Enter> to continue. ");
    wait_for_enter();
    return true;
}

// A tap on a blank moves the cursor there, as keys would from any blank: Up
// goes to the first line's first blank, Down from there to the second's.
void offer_blank_taps() {
    for (int e = 0; e < 2; ++e)
        offer_slot_taps(72 + 22 * e, centre_column(typed_answers[e]), typed_answers[e],
                        e == 0 ? "<Up>" : "<Up><Down>");
}

// Down goes to the other line, Up to the first, Enter sends both; a line with no
// blank answers Down at once, so editing stays in the line that has blanks.
Answers edit_answers(char** list, int* hint) {
    int e = 0;
    offer_blank_taps();
    while (e < 2) {
        const int r = edit_answer_line(72 + 22 * e, centre_column(typed_answers[e]),
                                       typed_answers[e], answer_blanks[e]);
        if (r == LINE_HINT) {
            aid::no_tap_places();
            if (offer_hint(list, hint))
                return ANSWERS_WORKED;
            offer_blank_taps();
            continue;
        }
        if (r == LINE_LEAVE || r == LINE_CHECK)
            aid::no_tap_places();
        if (r == LINE_LEAVE)
            return ANSWERS_LEAVE;
        e += r;
        if (e == 2 || e < 0)
            e = 0;
    }
    return ANSWERS_SENT;
}

bool answers_correct(char* const* list) {
    const char* const typed[2] = {typed_answers[0], typed_answers[1]};
    const char* const answer[2] = {list[2], list[3]};
    return answer_is_right(typed, answer);
}

void reveal_answer(char** list) {
    show_message(6, "<Enter> for correct answer.");
    wait_for_enter();
    show_in_hint_area(list + 2);
    show_message(9, " <Enter> to continue. ");
    wait_for_enter();
    fill_pattern(182, 190, 1, 38, 0);
}

// Praise, a jingle and, in Solve It, the rewards at 10, 15 and 20; the finale
// ends the run whatever the student answers on the score screen.
int book_correct(int subject, int topic) {
    ++praise_count;
    show_message(12, PRAISES[praise_count % 5]);
    play_jingle();
    if (!lesson.sound_on)
        pc::spin(pc::Loop::praise, PRAISE_DELAY);
    ++lesson.correct_count;
    record_outcome(0);
    if (lesson.practice_mode == BUILD_YOUR_SKILL)
        return 1;
    switch (lesson.correct_count) {
        case 10:
            firework_animation(0);
            return 1;
        case 15:
            firework_animation(1);
            return 1;
        case SOLVE_IT_GOAL:
            finale_animation(lesson.student_name);
            show_closing_score(subject, topic);
            lesson.retake_missed = 0;
            return 0;
        default:
            return 1;
    }
}

}  // namespace

int load_next_problem(char** list) {
    for (;;) {
        if (lesson.retake_missed && !find_next_missed()) {
            lesson.retake_missed = 0;
            return 0;
        }
        build_problem_path();
        if (!lesson.retake_missed)
            lesson.problem_number = topic_next_problem();
        if (lesson.problem_number > count_records(problem_path))
            return 0;
        int read = read_record(list, PROBLEM_SLOTS, problem_path, lesson.problem_number);
        // The count could be read a moment ago, so a file that will not open now
        // is a disk taken out; a record the reader refuses is passed over.
        while (read == RECORD_CANNOT_OPEN) {
            if (!show_data_disk_error(problem_path)) {
                lesson.retake_missed = 0;
                return PROBLEM_LEFT;
            }
            read = read_record(list, PROBLEM_SLOTS, problem_path, lesson.problem_number);
        }
        if (read == 1 && runnable_record(list))
            break;
        pass_over_problem();
    }
    mark_fixed(list[0]);
    mark_fixed(list[1]);
    return 1;
}

int run_problem(char** list, int subject, int topic, int loaded) {
    if (loaded == PROBLEM_LEFT)
        return 0;
    if (!loaded)
        return show_score(subject, topic);
    if (prepare_answers(list)) {
        pass_over_problem();
        return 1;
    }
    const int band = lesson.practice_mode == BUILD_YOUR_SKILL ? 1 : 2;
    draw_problem_screen(list, band);
    int hint = FIRST_HINT;
    for (int wrong = 0;; ++wrong) {
        draw_instruction_band(subject, topic, band);
        const Answers answers = edit_answers(list, &hint);
        if (answers == ANSWERS_LEAVE)
            return show_score(subject, topic);
        if (answers == ANSWERS_WORKED)
            return finish_missed();
        if (answers_correct(list))
            return book_correct(subject, topic);
        record_outcome(1);
        if (wrong > 0) {
            reveal_answer(list);
            return finish_missed();
        }
        show_message(15, "Try again.");
        pc::spin(pc::Loop::try_again, TRY_AGAIN_DELAY);
        show_prompt_line();
    }
}
