// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program, headless, typed at with any keys: over the bundled data
// disk, or (QC_FUZZ_RANDOM_DISK) over a disk of files made of fuzz bytes. Every
// key script ends: with the farewell, or with status 3 when the keys run out
// while the program waits; anything else is a fault. QC_FUZZ_TEACHER_DISK
// names a teacher's disk (with its FILEFILE) that drive C: stands for.
//
// QC_FUZZ_WAY_OUT: after any keys, the student still has a way out. A few
// rounds of keys that answer every screen of the bundled course (Esc leaves a
// problem, a study screen and each menu down to the subjects, N declines a
// retake, 6 and Enter pick Exit, A a drive, Enter ends a field or a wait) must
// reach the farewell, unless the student typed a
// location of their own: Esc at the data-disk screen leads back to it, and
// plain answers never type a right one.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/menu_loop.h"
#include "app/start_up.h"
#include "data/record_file.h"
#include "fuzz_support.h"
#include "lesson/curriculum.h"
#include "lesson/lesson_state.h"
#include "practice/problem_runner.h"
#include "practice/problem_screen.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t MAX_KEYS = 600;
#ifdef QC_FUZZ_WAY_OUT
constexpr int WAY_OUT_ROUNDS = 12;
const char WAY_OUT[] = "<Esc>n<Esc><Esc><Esc>6<Enter>n<Enter>a<Enter>";
#endif

// The title as the program loads it: each run may only mark it fixed.
std::string title_at_load;

std::string disk_dir;
std::string drive_c_dir;
std::string reports_dir;

void check(bool ok, int line = __builtin_LINE()) {
    if (!ok) {
        std::fprintf(stderr, "program_fuzz.cpp:%d: check failed\n", line);
        std::abort();
    }
}

bool ends_within(const char* text, std::size_t size) {
    return std::memchr(text, 0, size) != nullptr;
}

// What the sanitizers cannot see: a field of the lesson's one record written
// past its end into the next, or a count that left its range.
void check_lesson_state() {
    check(lesson.student_name[sizeof lesson.student_name - 1] == 0);
    check(lesson.lesson_date[sizeof lesson.lesson_date - 1] == 0);
    check(ends_within(lesson.data_path, sizeof lesson.data_path));
    check(ends_within(custom_file_name, sizeof custom_file_name));
    check(answer_buffer[sizeof answer_buffer - 1] == 0);
    check(std::strlen(title_text) == title_at_load.size());
    for (std::size_t i = 0; i < title_at_load.size(); ++i)
        check((title_text[i] & 0x7F) == title_at_load[i]);  // marked fixed when first drawn
    for (const char* line : typed_answers)
        check(ends_within(line, ANSWER_SIZE));
    for (std::uint8_t flag : lesson.missed)
        check(flag <= 1);
    check(lesson.topic_index >= 0 && lesson.topic_index < GLOBAL_TOPICS);
    check(lesson.practice_mode == SOLVE_IT || lesson.practice_mode == BUILD_YOUR_SKILL);
    // A file holds at most 255 problems that can be read; a header may claim up
    // to 9999, whose records are each passed over, and the topic moves on past them.
    check(lesson.correct_count >= 0 && lesson.correct_count <= MAX_RECORDS);
    for (const auto& mode : next_problem)
        for (std::int16_t n : mode)
            check(n >= 1 && n <= 10000);
    check(text_pool_top >= text_pool && text_pool_top <= text_pool + TEXT_POOL_SIZE);
}

#ifdef QC_FUZZ_WAY_OUT
// Whether the data path is a location the student typed (after "~" at the
// drive question), rather than the built-in disk or a drive, which are mapped.
bool typed_location() {
    const char* path = lesson.data_path;
    const bool drive =
        std::strchr("ABC", path[0]) != nullptr && path[0] != 0 && std::strcmp(path + 1, ":\\") == 0;
    return !drive && std::strcmp(path, "\\") != 0;
}
#endif

#ifdef QC_FUZZ_RANDOM_DISK
// The names a disk of random files may hold: a topic's four files, the
// teacher's list and names it may give.
const char* const NAMES[] = {"FAC.GCF",    "LFAC.GCF",    "tFAC.GCF",    "eFAC.GCF",
                             "SIGNED.ADD", "LSIGNED.ADD", "tSIGNED.ADD", "eSIGNED.ADD",
                             "FILEFILE",   "a",           "b.prb",       "FILEFILE"};
constexpr int NAME_COUNT = sizeof NAMES / sizeof NAMES[0];

// Byte 0: how many files (0..7); each file: a name byte, two length bytes, its
// bytes. What follows is the keys. Returns the offset of the keys.
std::size_t make_disk(const std::uint8_t* data, std::size_t size) {
    std::error_code ec;
    fs::remove_all(disk_dir, ec);
    fs::create_directories(disk_dir);
    std::size_t at = 0;
    const int files = size > 0 ? data[at++] % 8 : 0;
    for (int f = 0; f < files && at + 3 <= size; ++f) {
        const char* name = NAMES[data[at] % NAME_COUNT];
        std::size_t length = data[at + 1] | data[at + 2] << 8;
        at += 3;
        length = std::min(length, size - at);
        qc_fuzz::write_file(disk_dir + "/" + name, data + at, length);
        at += length;
    }
    return at;
}
#endif

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The fonts lie in the build folder, where the program runs from.
    if (chdir(QC_BUILD_DIR) != 0)
        std::abort();
#ifdef QC_FUZZ_RANDOM_DISK
    disk_dir = qc_fuzz::scratch_dir() + "/disk";
#else
    disk_dir = QC_BUILD_DIR "/disk";
    if (!fs::exists(disk_dir + "/FAC.GCF"))
        std::abort();
#endif
#ifdef QC_FUZZ_TEACHER_DISK
    drive_c_dir = QC_FUZZ_TEACHER_DISK;
    if (!fs::exists(drive_c_dir + "/FILEFILE"))
        std::abort();
#else
    drive_c_dir = disk_dir;
#endif
    reports_dir = qc_fuzz::scratch_dir() + "/reports";
    title_at_load = title_text;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
#ifdef QC_FUZZ_RANDOM_DISK
    const std::size_t keys_at = make_disk(data, size);
#else
    const std::size_t keys_at = 0;
#endif
    std::error_code ec;
    fs::remove_all(reports_dir, ec);  // a printed report is kept as a new file every time
    std::string keys = qc_fuzz::key_script(data + keys_at, size - keys_at, MAX_KEYS);
#ifdef QC_FUZZ_WAY_OUT
    for (int round = 0; round < WAY_OUT_ROUNDS; ++round)
        keys += WAY_OUT;
#endif
    // Each input is a fresh start of the program.
    const int status =
        qc_fuzz::status_of(qc_test::LessonRun()
                               .from_load()
                               .disk(disk_dir)
                               .printer(reports_dir)
                               .keys(keys)
                               .options({"--drive", "A=" + disk_dir, "--drive", "B=" + disk_dir,
                                         "--drive", "C=" + drive_c_dir})
                               .run_program());
    check(status == 0 || status == 3);
    check_lesson_state();
#ifdef QC_FUZZ_WAY_OUT
    check(status == 0 || typed_location());
#endif
    return 0;
}
