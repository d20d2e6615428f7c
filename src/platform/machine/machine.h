// SPDX-License-Identifier: GPL-3.0-or-later
// The PC the lesson runs on, shared by both backends: video memory, the BIOS
// data it reads, the keyboard buffer, the virtual clock and the files. The
// backend decides only where keys come from, how time meets the wall clock and
// where the screen and the sound go.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "platform/harness/screen_words.h"
#include "platform/harness/trace.h"
#include "platform/host/dos_path.h"
#include "platform/host/output_file.h"
#include "platform/machine/dos_files.h"
#include "platform/machine/printer.h"
#include "platform/options/options.h"
#include "platform/pc.h"
#include "platform/records/records_keeper.h"

namespace pc {

class Backend {
  public:
    virtual ~Backend() = default;
    // The clock has moved on: keep pace with the wall clock, show the screen.
    virtual void time_passed() {}
    // The program polls or reads the keyboard and the buffer is empty: a chance
    // to put the next key in it.
    virtual void keyboard_idle() = 0;
    // key_read found the buffer empty after keyboard_idle: let time pass until
    // a key arrives. Returns false when no key will ever come.
    virtual bool wait_for_key() = 0;
    // A keystroke was taken out of the buffer.
    virtual void key_taken() {}
    // No key will ever come again (the headless key script is used up).
    virtual bool keys_exhausted() const { return false; }
    // A write to a speaker port, at the machine's current time.
    virtual void port_written(int /*port*/, std::uint8_t /*value*/) {}
    // A printed report is complete in this file (the web page offers it for
    // download).
    virtual void report_printed(const std::string& /*report*/) {}
    // A run's records were written: its line in this scores file when
    // scores_changed, and the student's place (the web page keeps them in the
    // browser's storage and offers the scores).
    virtual void records_written(const std::string& /*scores*/, bool /*scores_changed*/) {}
    // A record file or the reports folder (an absolute path) is about to be
    // read (the page first takes what another tab of the browser stored since).
    virtual void record_to_read(const std::string& /*path*/) {}
    // A run began (true) or ended (false): the page asks before it is left mid-run.
    virtual void run_going(bool /*going*/) {}
    // The screen's text to be said now (a new screen, a change), and the whole
    // screen's text, a line for each text on it.
    virtual void say(const std::string& /*words*/, const std::string& /*screen*/) {}
    // The program ends with this status: save what must be saved.
    virtual void finish(int /*status*/) {}
};

constexpr std::size_t KEY_BUFFER_SIZE = 15;  // the BIOS buffer held 15 keys
// Keys typed while that buffer is full wait on the host's side, this many at
// most: far more than a person types ahead, or pastes as one answer.
constexpr std::size_t TYPED_AHEAD_SIZE = 1024;

struct Machine {
    Options options;
    std::array<std::uint8_t, VIDEO_BYTES> video{};
    // Diskette drives present (bit 0) and the initial video mode of a CGA
    // machine, 80 x 25 colour (bits 5-4 = 2).
    std::uint16_t equipment = 0x0021;
    std::deque<KeyStroke> keys;
    std::deque<KeyStroke> typed_ahead;  // typed while keys was full, in order
    std::deque<KeyStroke> tapped;       // the keys of a tap, not typed yet
    ScreenWords words;                  // the screen's text, as the lesson says it is
    TapPlaces taps;                     // where a tap answers, and with what keys
    long empty_polls = 0;               // polls that found nothing since the last key was taken
    std::int64_t now_ns = 0;
    std::uint8_t port_42 = 0, port_61 = 0;
    DosDrives drives;
    FileTable files;
    Printer printer;
    RecordsKeeper records;
    TraceFile trace;
    OutputFile screen_text, wav;   // --screen-text (headless) and --wav
    bool screenshot_lost = false;  // a --screenshots picture could not be written
    bool in_process = false;       // under the test harness: endings throw
    std::unique_ptr<Backend> backend;
};

// The one machine of the process.
Machine& machine();

// Virtual time in microseconds.
inline std::int64_t now_us() {
    return machine().now_ns / 1000;
}

// Charges time to the clock and tells the backend.
void charge(std::int64_t ns);

// Puts a keystroke into the buffer. While the buffer is full (the lesson has
// not read fast enough) the key waits on the host's side and goes into the
// buffer in its turn as the lesson reads: the lesson sees a full buffer, as
// on a PC, but no key the person typed is lost.
void type_key(KeyStroke key);

// A tap at pixel x, y of the screen: the keys of the tap place there are
// typed one at a time as the program reads them. Nothing when no place holds
// the pixel, or while the keys of the last tap are still being typed.
void tap(int x, int y);

// The program looks at an empty keyboard: what the screen has to say is said
// (traced, and told to the backend), and the next key of a tap is typed.
void keyboard_empty();

// Ends the program: tells the backend, closes files and the trace, then exits
// (or, under the test harness, throws). out_of_keys: the key script ran out
// while the program waited for a key (status 3). When an output of the run
// could not be written whole, the status is 1 whatever the program ended with.
[[noreturn]] void end_program(int status, bool out_of_keys = false);

// The person closed the program (the window's close, SIGTERM, SIGHUP, Ctrl-C):
// the run that stands is kept as it stands, then the program ends with status
// 0, asking nothing.
[[noreturn]] void close_program();

// SIGTERM, SIGHUP and SIGINT only note that they came; the machine's clock
// sees the note (closing_signalled) and closes the program from the lesson's
// own thread, where files may be written.
void watch_closing_signals();
bool closing_signalled();

// The machine replaced by a fresh one, the old one's files closed first.
Machine& new_machine();

}  // namespace pc
