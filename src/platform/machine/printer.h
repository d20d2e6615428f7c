// SPDX-License-Identifier: GPL-3.0-or-later
// The printer device "PRN": a text stream whose line feeds reach the printer as
// CR LF. Each report becomes a new numbered file in the reports folder
// (report-0001.txt, ...), never overwriting one, and is handed to the print
// spooler (lp) as well when asked. The run's line in the folder's scores.csv is
// the records' (records_keeper.h).
#pragma once

#include <cstdio>
#include <string>

#include "platform/hardware/pc_types.h"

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
    // Each report is offered to the student as a file to save (the web page),
    // not kept in a folder they know: what is said of it names no folder.
    void offer_downloads() { downloads_ = true; }
    bool downloads() const { return downloads_; }
    // Starts a report; false when no file can be made for it.
    bool open();
    void write(const char* text, int length);
    // Ends the report and says on standard error where it went. A report that
    // could not be written whole is removed; one that was is spooled.
    Printed close();
    // Ends without a word and removes the unfinished report (the program ends
    // in the middle of one).
    void discard();

    // The last report's path, the reports folder, and the scores file in it.
    const std::string& last_report() const { return path_; }
    const std::string& folder() const { return folder_; }
    std::string scores_file() const;

  private:
    std::string folder_ = "reports";
    bool spool_ = false;
    bool downloads_ = false;
    std::FILE* file_ = nullptr;
    std::string path_;
    int error_ = 0;  // the errno of the first failed write, 0 while all went well
};

}  // namespace pc
