// The inside of check: the rules of each kind of file, run by one Checker per
// file. Only the checker's own files include this.
#pragma once

#include <string>
#include <vector>

#include "quad-disk/checker.h"

namespace quad_disk {

int pool_bytes(const Strings& strings);
std::string quoted(unsigned char c);
// The fault of a math text's markup, or an empty string.
std::string markup_fault(const std::string& s);
std::string upper(const std::string& s);

struct Checker {
    const Disk& disk;
    const DiskFile& f;
    std::vector<Message>& messages;

    // A warning that every line could give is given once, at its first line, with
    // the number of lines.
    struct Repeated {
        int lines = 0;
        int record = -1;
        int string = -1;
    };
    Repeated capital_lines;

    // Where a record (r from 0, or -1 for the file) or one of its strings stands.
    std::string where(int r = -1, int s = -1) const;
    std::string named(int r) const;
    void error(int r, int s, const std::string& text);
    void warning(int r, int s, const std::string& text);
    const std::vector<Strings>& records() const { return f.file.records; }

    void capitals(int r, int s, const std::string& line);
    void large_line(int r, int s, const std::string& line);
    // Whether a FILEFILE on the disk names this file.
    bool listed() const;
    bool solve_it() const;
    void hints_of_listed_file();
    void problems();
    void list();
    void steps();
    void example(int r, const Strings& lines, int steps);
    void examples();
    void run();
};

}  // namespace quad_disk
