// The printer device "PRN": a text stream whose line feeds reach the printer as
// CR LF. Each report becomes a new numbered file in the reports folder
// (report-0001.txt, ...), never overwriting one, and is handed to the print
// spooler (lp) as well when asked.
#pragma once

#include <cstdio>
#include <string>

namespace pc {

class Printer {
  public:
    Printer() = default;
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;
    ~Printer() { discard(); }

    void configure(std::string folder, bool spool) {
        folder_ = std::move(folder);
        spool_ = spool;
    }
    // Starts a report; false when no file can be made for it.
    bool open();
    void write(const char* text, int length);
    // Ends the report and says on standard error where it went; true when it
    // was written whole (to last_report()).
    bool close();
    // Closes without a word (the program ends in the middle of a report).
    void discard();

    const std::string& last_report() const { return path_; }

  private:
    std::string folder_ = "reports";
    bool spool_ = false;
    std::FILE* file_ = nullptr;
    std::string path_;
    bool failed_ = false;
};

}  // namespace pc
