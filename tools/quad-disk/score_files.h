// SPDX-License-Identifier: GPL-3.0-or-later
// Finding and reading the scores files of a class: in a lab's shared reports
// folder, in a folder a student, or in copies a teacher gathered.
#pragma once

#include <string>
#include <vector>

namespace quad_disk {

// Every scores.csv in the folders given and the folders within (links
// followed, each folder once) and every file given by its own path, each file
// once, a folder's in the order of their paths. False when a path is missing or a folder cannot be
// read; notes say which.
bool find_score_files(const std::vector<std::string>& paths, std::vector<std::string>& files,
                      std::vector<std::string>& notes);

// The text of a scores file, read while no tutor is adding to it; false, with a
// note, when it cannot be read.
bool read_score_file(const std::string& path, std::string& text, std::vector<std::string>& notes);

}  // namespace quad_disk
