// SPDX-License-Identifier: GPL-3.0-or-later
// DOS paths to host paths. The lesson names files as DOS did: "\NAME" on the
// data disk, "A:\NAME" on a drive, a plain "NAME" in the current directory,
// with names in any case. Each name is matched against the folder without
// regard to case, since course files may be upper case while the lesson folds
// teachers' names to lower case.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace pc {

struct DosDrives {
    std::string disk;                    // what "\" stands for
    std::array<std::string, 26> drives;  // A..Z; empty: the current directory
    std::string data_folder;             // second place to look for plain names (the fonts)
};

// A host file a DOS path names, and the folder its last name was looked up in:
// the file must not lead out of that folder.
struct HostFile {
    std::string folder;
    std::string path;
};

constexpr std::size_t MAX_DOS_PATH = 260;

// The folders a plain name (a font) is looked for in, in the order tried: the
// current directory, then the data folder beside the bundled disk.
std::vector<std::string> plain_name_folders(const DosDrives& drives);

// The host entries a DOS path may name, in the order to try them: one for a
// path with a drive or a folder, one for each of plain_name_folders that holds
// a plain name. Empty when the name is nowhere, is too long, or leads out of
// the data disk or a drive with a ".." part. A path that begins with "/" or "~"
// is a host path the student typed ("~" is the home folder), and one with
// neither a drive nor a leading "\" a location the student typed relative to
// the current directory: such a location is the student's own, and ".." may
// lead up in it. Their names are matched the same way. Only names are matched
// here: what an entry is (a file, a folder, a dangling link) is the opener's to
// see.
std::vector<HostFile> find_dos_files(std::string_view dos_path, const DosDrives& drives);

// The host folder, as an absolute path, in which the file a DOS path names is
// looked for, whether or not the file or the folder exists: for messages that
// tell where a file was missed.
std::string host_folder(std::string_view dos_path, const DosDrives& drives);

}  // namespace pc
