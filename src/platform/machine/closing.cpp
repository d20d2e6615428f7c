// SPDX-License-Identifier: GPL-3.0-or-later
// Closing the program from outside: the window's close button, a window
// manager's close, SIGTERM, SIGHUP at logout and Ctrl-C. A signal only sets a
// flag; the machine's clock, which the lesson's every wait moves, sees it and
// closes from the lesson's own thread, where the records may be written.
#include <csignal>

#include "platform/machine/machine.h"

namespace pc {
namespace {

volatile std::sig_atomic_t closing_signal = 0;

extern "C" void note_closing(int signal_number) {
    closing_signal = signal_number;
}

}  // namespace

void watch_closing_signals() {
    struct sigaction action {};
    action.sa_handler = note_closing;
    sigemptyset(&action.sa_mask);
    for (const int signal_number : {SIGTERM, SIGHUP, SIGINT})
        sigaction(signal_number, &action, nullptr);
}

bool closing_signalled() {
    return closing_signal != 0;
}

void close_program() {
    Machine& m = machine();
    closing_signal = 0;
    if (m.records.run_standing()) {
        m.records.end_run();
        if (m.backend)
            m.backend->records_written(m.records.scores_file(), m.records.scores_written());
    }
    end_program(0);
}

}  // namespace pc
