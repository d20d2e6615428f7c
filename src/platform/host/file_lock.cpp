// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/host/file_lock.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>

namespace pc {

FileLock lock_whole_file(int fd, bool shared, int max_wait_ms) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point give_up = Clock::now() + std::chrono::milliseconds(max_wait_ms);
    // Short waits first: a run holds the lock for one line, well under a
    // millisecond on a local disk, a few on a file server.
    std::chrono::milliseconds pause(1);
    for (;;) {
        struct flock whole {};
        whole.l_type = shared ? F_RDLCK : F_WRLCK;
        whole.l_whence = SEEK_SET;  // from the start, l_len 0: to the end, however far it grows
        if (fcntl(fd, F_SETLK, &whole) == 0)
            return FileLock::held;
        if (errno == EINTR)
            continue;
        if (errno == ENOLCK || errno == EOPNOTSUPP || errno == ENOSYS)
            return FileLock::none_kept;
        if (errno != EACCES && errno != EAGAIN)
            return FileLock::failed;
        if (Clock::now() >= give_up)
            return FileLock::busy;
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::milliseconds(50));
    }
}

}  // namespace pc
