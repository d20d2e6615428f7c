// SPDX-License-Identifier: GPL-3.0-or-later
// One run of the lesson on the headless machine, described the one way every
// test that runs the lesson describes it: the disk, the keys and the options in;
// the status, the saved screens' text, the trace, the printed reports and the
// final screen out. The same description runs in this process (the lesson's
// code under the test's eye, and the fuzz targets') or as the built program in a
// child process, with the same command line.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/pc.h"
#include "support/screen_text.h"

namespace qc_test {

constexpr int STILL_RUNNING = -1;  // body returned without the program ending

using Screen = std::array<std::uint8_t, pc::VIDEO_BYTES>;

// The video memory as it is now.
Screen current_screen();

// Every static of the lesson back to its load value, so that a run in a process
// that ran the lesson before starts as a freshly loaded program does.
void lesson_at_load();

// Each printed report in the printer folder, in the order printed.
std::vector<std::string> printed_reports(const std::string& printer_folder);

// What a run left. The files are read when asked for.
struct LessonOutcome {
    int booted = -1;  // -1 when the machine started, else the status of a bad option
    int status =
        STILL_RUNNING;   // the exit status; 3 when the keys ran out while the program waited
    Screen screen{};     // the video memory as an in-process run left it
    std::string output;  // what a child process wrote to standard output
    std::string record_folder, printer_folder;

    std::string screen_text() const;  // the --screen-text file, every saved screen
    SavedScreens screens() const;
    std::string trace() const;  // the --trace lines
    std::vector<std::string> reports() const;
};

class LessonRun {
  public:
    LessonRun& disk(const std::string& folder);
    LessonRun& keys(const std::string& script);
    LessonRun& printer(const std::string& folder);
    // Screenshots in folder/shots with their text in folder/screen.txt, the
    // trace in folder/trace.jsonl (and a child's standard output in folder/stdout.txt).
    LessonRun& record(const std::string& folder);
    // More options, as on the command line (after the ones above).
    LessonRun& options(const std::vector<std::string>& more);
    // The lesson's statics back to their load values before the run.
    LessonRun& from_load();

    // The command line, without the program's name and --backend headless.
    std::vector<std::string> arguments() const;

    // A fresh headless machine and nothing run on it: -1, or the status of a bad option.
    int start() const;
    // A fresh headless machine running body in this process.
    LessonOutcome run(const std::function<void()>& body) const;
    // The whole program (start sequence, dialog, menu loop) in this process.
    LessonOutcome run_program() const;
    // The built program in a child process, in the folder cwd.
    LessonOutcome spawn(const std::string& program, const std::string& cwd) const;

  private:
    LessonOutcome outcome() const;

    std::string disk_, keys_, printer_, record_;
    bool keys_given_ = false, from_load_ = false;
    std::vector<std::string> more_;
};

// Runs body on the machine already started, showing on_pause the screen of
// each pause (a millisecond or more of virtual time) as it begins.
void watch_pauses(const std::function<void(const Screen&)>& on_pause,
                  const std::function<void()>& body);

}  // namespace qc_test
