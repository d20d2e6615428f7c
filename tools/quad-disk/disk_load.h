// SPDX-License-Identifier: GPL-3.0-or-later
// The files that build and check work on: sources compiled, record files and
// whole folders loaded as disks, and the rules of a folder as the tutor's disk.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "quad-disk/checker.h"

namespace quad_disk {

// Parses the sources; false (with messages) on any error, a duplicate name included.
bool compile(const std::vector<std::string>& paths, std::vector<SourceFile>& files,
             std::vector<Message>& messages);

// The problem files a teacher's list in the folder would name: those its
// sources (.qd) make, but a course's Build Your Skill files; sorted by name. A
// source that does not parse makes none.
std::vector<std::string> problem_files_beside(const std::filesystem::path& dir);

// Bytes of a record file, read only when it is a regular file within the format's size.
bool read_record_bytes(const std::string& path, std::string& bytes, std::string& fault);

// A record file as the disk holds it; unreadable, with why, when its bytes break the layout.
DiskFile load_record_file(const std::filesystem::path& path);
// A file built from a source, checked with the source's lines in its messages.
DiskFile source_file(const SourceFile& source);

// The record files of a folder (not dot files, nor sources). A FILEFILE that is
// not a file gets an error when the folder is checked.
void load_folder(const std::filesystem::path& dir, Disk& disk, bool checked,
                 std::vector<Message>& messages);

// What the tutor asks of a folder to take it for its data disk.
void check_folder(const std::string& dir, const Disk& disk, std::vector<Message>& messages);

}  // namespace quad_disk
