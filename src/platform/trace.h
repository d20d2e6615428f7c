// The trace (--trace FILE): one JSON object a line, in the order things
// happened, each with "t", the virtual time in microseconds, and "ev":
//   {"t":..,"ev":"key","code":C,"scan":S}        a keystroke taken by key_read
//   {"t":..,"ev":"tone","a":A,"b":B,"c":C}       a note of the sound code; the
//        sound code names the event ("tone", "sweep", "click", "noise",
//        "jingle", ...) and gives up to three numbers a, b, c
//   {"t":..,"ev":"shot","name":"NAME"}           a screenshot saved
//   {"t":..,"ev":"exit","status":N}              the program ends
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace pc {

class TraceFile {
  public:
    TraceFile() = default;
    TraceFile(const TraceFile&) = delete;
    TraceFile& operator=(const TraceFile&) = delete;
    ~TraceFile() { close(); }

    bool open(const std::string& path);
    void close();

    void key(std::int64_t t_us, int code, int scan);
    void event(std::int64_t t_us, const char* name, long a, long b, long c);
    void shot(std::int64_t t_us, const std::string& name);
    void exit(std::int64_t t_us, int status);

  private:
    std::FILE* file_ = nullptr;
};

}  // namespace pc
