/*
 * Turns a DOS path into a host path, or into nothing when a name on the way is not found.
 * find_dos_file makes backslashes into slashes and picks the starting folder from the path's form;
 * walk then goes down from there name by name, and match_entry finds each name whatever its case.
 */
#include "platform/dos_path.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <cctype>
#include <cstdlib>
#include <vector>

namespace pc {
namespace {

bool exists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

// The entry of folder whose name equals name without regard to case: the exact
// name when it exists, else the first match the folder lists.
std::optional<std::string> match_entry(const std::string& folder, const std::string& name) {
    std::string exact = folder + "/" + name;
    if (exists(exact))
        return exact;
    // An empty folder stands for the host's root, since a slash is put before each name.
    DIR* dir = opendir(folder.empty() ? "/" : folder.c_str());
    if (dir == nullptr)
        return std::nullopt;
    std::optional<std::string> found;
    while (dirent* entry = readdir(dir))
        if (strcasecmp(entry->d_name, name.c_str()) == 0) {
            found = folder + "/" + entry->d_name;
            break;
        }
    closedir(dir);
    return found;
}

// Follows the names of relative (slash-separated) below base.
std::optional<std::string> walk(std::string base, std::string_view relative) {
    std::size_t at = 0;
    // Each pass sets at one past the slash, so the last name leaves it at size + 1 and ends the
    // loop. Empty names are skipped: "/A//B" visits just A and B.
    while (at <= relative.size()) {
        std::size_t slash = relative.find('/', at);
        if (slash == std::string_view::npos)
            slash = relative.size();
        std::string name(relative.substr(at, slash - at));
        at = slash + 1;
        if (name.empty() || name == ".")
            continue;
        // A parent step ends the search, so the names lead only downward from base.
        if (name == "..")
            return std::nullopt;
        auto next = match_entry(base, name);
        if (!next)
            return std::nullopt;
        base = *next;
    }
    return base;
}

}  // namespace

std::optional<std::string> find_dos_file(std::string_view dos_path, const DosDrives& drives) {
    if (dos_path.empty() || dos_path.size() > MAX_DOS_PATH)
        return std::nullopt;
    std::string path(dos_path);
    for (char& c : path)
        if (c == '\\')
            c = '/';
    // Looks at dos_path, not path, where the two slashes are already alike: "/X" starts at the
    // host's root, "\X" at the disk.
    bool typed_host = dos_path[0] == '/' || dos_path[0] == '~';
    if (typed_host) {
        if (path[0] == '~') {
            const char* home = std::getenv("HOME");
            return walk(home != nullptr ? home : "", path.substr(1));
        }
        return walk("", path);
    }
    if (path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]))) {
        // C: gives index 2; "C:X" and "C:\X" both start at that drive's folder.
        int drive = std::toupper(static_cast<unsigned char>(path[0])) - 'A';
        const std::string& folder = drives.drives[static_cast<std::size_t>(drive)];
        return walk(folder.empty() ? "." : folder, path.substr(2));
    }
    if (path[0] == '/')
        return walk(drives.disk, path.substr(1));
    // A plain name: the current directory, then the program's data folder (the fonts).
    if (auto here = walk(".", path))
        return here;
    return walk(drives.data_folder, path);
}

}  // namespace pc
