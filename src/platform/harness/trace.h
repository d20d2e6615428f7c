// SPDX-License-Identifier: GPL-3.0-or-later
// The trace (--trace FILE): one JSON object a line, in the order things
// happened, each with "t", the virtual time in microseconds, and "ev":
//   {"t":..,"ev":"key","code":C,"scan":S}        a keystroke taken by key_read
//   {"t":..,"ev":"tone","a":A,"b":B,"c":C}       a note of the sound code; the
//        sound code names the event ("tone", "sweep", "click", "noise",
//        "jingle", ...) and gives up to three numbers a, b, c
//   {"t":..,"ev":"shot","name":"NAME"}           a screenshot saved
//   {"t":..,"ev":"frame","screen":"H"}           a new screen: in the headless
//        backend's --frames, the last moment before it was seen; in the window,
//        when it was presented, with "wall", the microseconds since the start
//        of the program, added. H is a fingerprint of the video memory.
//   {"t":..,"ev":"sound","handed":N,"short":S,"max_queue_us":Q,"wall":W,"lost":L}
//        at the end, in the window: samples handed to the sound device, samples
//        it asked for in the middle of a sound that were not ready yet, the most
//        sound ever queued ahead, when the program came to its end, and samples
//        of sound that never reached the device (it had stopped taking sound)
//   {"t":..,"ev":"say","text":"T"}              the screen's text said (the page's
//        live region, --speak): a new screen's or a change's, as words
//   {"t":..,"ev":"exit","status":N}              the program ends
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/host/output_file.h"

namespace pc {

// A fingerprint of the video memory, to tell screens apart in a trace.
std::uint64_t screen_hash(const std::uint8_t* video, std::size_t bytes);

class TraceFile {
  public:
    // False, after saying why, when the file cannot be written.
    bool open(const std::string& path) { return file_.open("--trace", path); }
    void close() { file_.close(); }
    // A line could not be written (said on standard error when it happened).
    bool failed() const { return file_.failed(); }

    // One line of each kind above, at virtual time t_us.
    void key(std::int64_t t_us, int code, int scan);
    void event(std::int64_t t_us, const char* name, long a, long b, long c);
    void shot(std::int64_t t_us, const std::string& name);
    void exit(std::int64_t t_us, int status);
    void said(std::int64_t t_us, const std::string& text);
    // wall_us < 0: no wall time (the headless backend).
    void frame(std::int64_t t_us, std::uint64_t screen, std::int64_t wall_us = -1);
    void sound(std::int64_t t_us, long handed, long short_samples, long max_queue_us, long lost,
               std::int64_t wall_us);

  private:
    // Each line goes out whole as it happens, so that a trace can be watched
    // while the program runs and nothing is lost when it is killed.
    void line(const char* format, ...) __attribute__((format(printf, 2, 3)));

    OutputFile file_;
};

}  // namespace pc
