// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/options/folder_check.h"

#include <filesystem>

#include "platform/host/data_folder.h"

namespace pc {

namespace {

// The places folder is written only when a run ends: a file named in its
// place, or a mistyped path, would be found out then, off the screen, or would
// make a chain of folders nobody meant. The folder itself is made when
// missing, in a folder that is there.
bool check_progress_folder(const std::string& folder, std::string& error) {
    namespace fs = std::filesystem;
    fs::path path = fs::path(folder).lexically_normal();
    if (!path.has_filename())
        path = path.parent_path();  // "places/" is the folder places
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (fs::is_directory(status))
        return true;
    if (fs::exists(status)) {
        error = "--progress: '" + folder + "' is not a folder";
        return false;
    }
    const fs::path parent = path.has_parent_path() ? path.parent_path() : fs::path(".");
    if (!fs::is_directory(parent, ec)) {
        error = "--progress: there is no folder '" + parent.string() + "' to keep places in";
        return false;
    }
    return true;
}

}  // namespace

bool check_folders(const Options& options, std::string& error) {
    if (options.disk != data_folder() + "/disk" && !is_folder(options.disk)) {
        error = "--disk: there is no folder '" + options.disk + "'";
        return false;
    }
    for (std::size_t d = 0; d < options.drives.size(); ++d) {
        const std::string& folder = options.drives[d];
        if (!folder.empty() && !is_folder(folder)) {
            error = "--drive " + std::string(1, static_cast<char>('A' + d)) +
                    ": there is no folder '" + folder + "'";
            return false;
        }
    }
    return options.no_progress || options.progress_dir.empty() ||
           check_progress_folder(options.progress_dir, error);
}

}  // namespace pc
