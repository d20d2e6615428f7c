// SPDX-License-Identifier: GPL-3.0-or-later
// The labelled lines of a record and how each kind of file turns them into strings.
#pragma once

#include <string>
#include <vector>

#include "quad-disk/notation.h"
#include "quad-disk/source.h"

namespace quad_disk {

// either stands for the line "either order", which marks a problem's two answer
// lines interchangeable; it is no string of its own.
enum class Label { problem, answer, hint, worked, step, more, result, name, line, either };

// A label's name as a source writes it, without its colon, and back; false for none
// (either order is a line of its own, never a label).
const char* label_name(Label label);
bool parse_label(const std::string& name, Label& label);
// Whether a kind of file takes the label, and how its text is read.
bool label_fits(Kind kind, Label label);
TextMode label_mode(Kind kind, Label label);
// The labels a kind of file takes, those of its own layout included, each with
// its colon: what a misspelt label may have meant.
std::vector<std::string> labels_of(Kind kind);

struct LabelledLine {
    Label label;
    std::string bytes;  // the encoded text
    int line = 0;
};

// The strings of one record, with the line each comes from; false with a message
// (and the line it belongs to) when the lines break the kind's rules.
bool assemble_record(Kind kind, const std::vector<LabelledLine>& lines, Strings& strings,
                     std::vector<int>& string_lines, std::string& error, int& error_line);

}  // namespace quad_disk
