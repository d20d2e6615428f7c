// SPDX-License-Identifier: GPL-3.0-or-later
// The readable source of record files (docs/source-format.md): parsed into record
// files that remember the source line of every string, and written back.
#pragma once

#include <string>
#include <vector>

#include "quad-disk/record_layout.h"

namespace quad_disk {

enum class Kind { problems, steps, examples, list };

// A kind's name as a source's file line writes it, and back; false for none.
const char* kind_name(Kind kind);
bool parse_kind(const std::string& name, Kind& kind);
// The kind a file's name suggests: FILEFILE is a list; tNAME and eNAME, where NAME
// has capitals and no small letters, are the study files; anything else is problems.
Kind guess_kind(const std::string& name);

// Whether a source may name a record file so: not empty nor ".", and no blank
// or control character, /, \, :, .. or byte beyond ASCII. FILE_NAME_RULE says
// it in a message, after the name.
bool file_name_allowed(const std::string& name);
constexpr const char* FILE_NAME_RULE =
    " may hold no blank, /, \\, :, .. or other than ASCII, nor be .";

// What the tool says: "where: error: text" or "where: warning: text".
struct Message {
    std::string where;
    bool error;
    std::string text;
};
std::string format_message(const Message& message);  // the message as one line

// One record file made by a source.
struct SourceFile {
    std::string name;
    Kind kind = Kind::problems;
    std::string path;  // the source's own path
    int line = 0;      // of the file line
    RecordFile file;
    std::vector<int> record_lines;               // the record line (or first line) of each
    std::vector<std::vector<int>> string_lines;  // the line of each string
};

// Parses a source; false when it holds errors (all of them are in messages).
bool parse_source(const std::string& path, const std::string& text, std::vector<SourceFile>& files,
                  std::vector<Message>& messages);

// A source that builds back to exactly these records.
std::string write_source(const std::string& name, Kind kind, const RecordFile& file);

// A commented source to start from. A list names the files listed, or two
// examples when there are none.
std::string starting_source(const std::string& name, Kind kind,
                            const std::vector<std::string>& listed);

}  // namespace quad_disk
