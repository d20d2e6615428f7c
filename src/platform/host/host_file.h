// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the host's files for reading without surprises. Only regular files
// are read: a folder reads as nothing, a FIFO blocks until someone writes to
// it, and a device such as /dev/zero never ends. A name read from a data file
// must also stay inside the folder it was looked up in, links included.
#pragma once

#include <cstddef>
#include <string>

namespace pc {

// A descriptor of the regular file at path, opened for reading, or -1 with
// errno telling why (EISDIR for a folder, EINVAL for any other kind of file).
// Opening never blocks, whatever the path names.
int open_regular_file(const std::string& path);

// The same, and the file's real path must lie inside folder's real path: a
// link that leads out of the folder is refused (EACCES), as is a file swapped
// for another between the check and the open.
int open_inside(const std::string& folder, const std::string& path);

// Reads what is left of the open file fd into bytes, at most max_bytes of it;
// false when there is more than that, or when reading fails.
bool read_bounded(int fd, std::size_t max_bytes, std::string& bytes);

}  // namespace pc
