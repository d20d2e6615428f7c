// SPDX-License-Identifier: GPL-3.0-or-later
// A lock on a whole file shared by many runs of the tutor, perhaps on many
// machines: an advisory fcntl lock, which NFS and SMB mounts hand on to the
// file server. The lock is the process's and ends when the descriptor closes.
#pragma once

namespace pc {

enum class FileLock {
    held,       // this run holds the lock
    none_kept,  // the file system keeps no locks: there is nothing to wait for
    busy,       // another run held it all the time allowed
    failed,     // the lock could not be asked for; errno says why
};

// Locks the whole of fd's file for writing (or, with shared, for reading beside
// other readers), waiting at most max_wait_ms for the runs that hold it, so
// that a lock left behind by a machine the server lost touch with cannot hold
// the program for good.
FileLock lock_whole_file(int fd, bool shared, int max_wait_ms);

}  // namespace pc
