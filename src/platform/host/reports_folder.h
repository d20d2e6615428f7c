// SPDX-License-Identifier: GPL-3.0-or-later
// The reports folder of a tutor started from a desktop menu: there is no
// terminal whose folder the student chose, so reports go where a person looks
// for their papers, the documents folder that xdg-user-dir DOCUMENTS names.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pc {

// A folder as a person reads it: an absolute path, with the home folder
// written as ~ where the folder lies in it.
std::string shown_folder(const std::string& folder);

// The folder that XDG_DOCUMENTS_DIR is set to in the text of a user-dirs.dirs
// file (the last setting counts, as when the shell reads it), with $HOME
// replaced by home; nothing when the text sets none or sets it to a relative path.
std::optional<std::string> documents_in_user_dirs(std::string_view text, const std::string& home);

// The documents folder: user-dirs.dirs in $XDG_CONFIG_HOME (or ~/.config), then
// $XDG_DOCUMENTS_DIR, then the home folder itself; a named folder that does not
// exist also leaves the home folder.
std::string documents_folder();

// "QUAD-CRUSHER reports" in the documents folder; "reports" when there is no
// home folder to be found.
std::string desktop_reports_folder();

}  // namespace pc
