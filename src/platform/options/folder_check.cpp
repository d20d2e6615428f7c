// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/options/folder_check.h"

#include "platform/host/data_folder.h"

namespace pc {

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
    return true;
}

}  // namespace pc
