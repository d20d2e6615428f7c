// SPDX-License-Identifier: GPL-3.0-or-later
// check: every rule the program relies on, for the files of one data disk.
#pragma once

#include <string>
#include <vector>

#include "practice/problem_screen.h"
#include "practice/study_screen.h"
#include "quad-disk/source.h"

namespace quad_disk {

struct DiskFile {
    std::string name;     // its name on the disk
    std::string display;  // how messages name it: its host path
    Kind kind = Kind::problems;
    bool readable = true;  // false when its bytes break the layout
    std::string layout_error;
    RecordFile file;
    const SourceFile* source = nullptr;  // set when it was built from a source
    bool checked = true;                 // false for files that are only context
};

struct Disk {
    std::vector<DiskFile> files;
    // The file of this name, matched without regard to case as the program does.
    const DiskFile* find(const std::string& name) const;
};

// Whether the file of this name is a topic's Build Your Skill file: L and the
// name of the topic's file, which is on the disk too.
bool build_your_skill(const Disk& disk, const std::string& name);

// Messages about one file of the disk.
void check_file(const Disk& disk, const DiskFile& file, std::vector<Message>& messages);
// Messages about every file marked checked.
void check_disk(const Disk& disk, std::vector<Message>& messages);

}  // namespace quad_disk
