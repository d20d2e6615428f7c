// SPDX-License-Identifier: GPL-3.0-or-later
// The inside of check: the rules of each kind of file, run by one Checker per
// file. Only the checker's own files include this.
#pragma once

#include <string>
#include <vector>

#include "quad-disk/checker.h"

namespace quad_disk {

// Bytes the strings take in the tutor's text pool, each with its NUL.
int pool_bytes(const Strings& strings);
// A byte as a message shows it: 'c', or its number when it does not print.
std::string quoted(unsigned char c);
// The fault of a math text's markup, or an empty string.
std::string markup_fault(const std::string& s);
std::string upper(const std::string& s);  // in capitals, as the tutor matches names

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
    // Which file a message is of, where a source's line holds several.
    std::string named(int r) const;
    // A message of this file, at record r and string s.
    void error(int r, int s, const std::string& text);
    void warning(int r, int s, const std::string& text);
    const std::vector<Strings>& records() const { return f.file.records; }

    // Notes a line with capitals, for the one warning of all of them.
    void capitals(int r, int s, const std::string& line);
    // A line drawn in the large font: its markup, glyphs, width and capitals.
    void large_line(int r, int s, const std::string& line);
    // Whether a FILEFILE on the disk names this file.
    bool listed() const;
    // Whether the tutor runs the file as Solve It: a teacher's file always is.
    bool solve_it() const;
    // One warning when a teacher's file has hints, which Solve It never shows.
    void hints_of_listed_file();
    // The rules of each kind of file.
    void problems();
    void list();
    void steps();
    void examples();
    // The rules of two answer lines marked either order: both have blanks, as
    // many of them, and print alike.
    void either_order(int r, const std::string& first, const std::string& second);
    // One worked example, record r, against a steps text of steps groups (-1: none).
    void example(int r, const Strings& lines, int steps);
    // The rules of the file's kind, or its layout error when it could not be read.
    void run();
};

}  // namespace quad_disk
