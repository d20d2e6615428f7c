// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/host/home_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace pc {

// Finds the home folder and puts it in place of a leading tilde, asking the environment before the
// passwd entry on each call.
std::string home_folder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/')
        return home;
    const passwd* entry = getpwuid(getuid());
    return entry != nullptr && entry->pw_dir != nullptr && entry->pw_dir[0] == '/' ? entry->pw_dir
                                                                                   : "";
}

std::string expand_home(const std::string& typed) {
    // "~other/x" fails the slash test and comes back unchanged.
    if (typed.empty() || typed[0] != '~' || (typed.size() > 1 && typed[1] != '/'))
        return typed;
    const std::string home = home_folder();
    // substr(1) keeps the slash: with /home/u, "~/disk" becomes "/home/u/disk".
    return home.empty() ? typed : home + typed.substr(1);
}

}  // namespace pc
