// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/host/process_setup.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace pc {
namespace {

constexpr int IGNORED[] = {SIGPIPE, SIGXFSZ};

}  // namespace

void prepare_process() {
    // In order from 0, so that the lowest free number open takes is the closed one.
    for (int fd = 0; fd <= 2; ++fd)
        if (fcntl(fd, F_GETFD) < 0 && errno == EBADF)
            open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    for (int signal_number : IGNORED)
        signal(signal_number, SIG_IGN);
}

sigset_t ignored_signals() {
    sigset_t set;
    sigemptyset(&set);
    for (int signal_number : IGNORED)
        sigaddset(&set, signal_number);
    return set;
}

}  // namespace pc
