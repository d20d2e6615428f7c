// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/host/data_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <string_view>

namespace pc {

// Locates the bundled data by taking the folder from the running program's own path and probing
// the disk for candidates around it, afresh on each call.
bool is_folder(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string program_folder() {
    char path[4096];
    // readlink writes no terminating null, so the view below takes its length from n.
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return ".";
    std::string_view exe(path, static_cast<std::size_t>(n));
    std::size_t slash = exe.rfind('/');
    if (slash == std::string_view::npos)
        return ".";
    // For a program directly in the root the slash is at 0, and substr would give an empty name.
    return slash == 0 ? "/" : std::string(exe.substr(0, slash));
}

std::string data_folder_of(const std::string& program_folder) {
    if (is_folder(program_folder + "/disk"))
        return program_folder;
    // The program's path has its links resolved, so its folder's parent is the
    // prefix; naming it keeps messages free of "bin/..".
    std::size_t slash = program_folder.rfind('/');
    // "/opt/x/bin" is cut to "/opt/x"; "." has no slash to cut at, and cutting a final ".." would
    // lead down instead of up.
    std::string prefix = slash == std::string::npos || program_folder.ends_with("..")
                             ? program_folder + "/.."
                             : program_folder.substr(0, slash);
    std::string installed = prefix + "/share/quad-crusher";
    return is_folder(installed) ? installed : program_folder;
}

std::string data_folder() {
    return data_folder_of(program_folder());
}

}  // namespace pc
