// SPDX-License-Identifier: GPL-3.0-or-later
// Running the real program (and the tools a test drives it with) as a child
// process.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace qc_test {

// Whether a command of this name is on PATH.
bool on_path(const std::string& tool);

// Starts args[0] (looked up on PATH) with the environment plus extra_env, its
// output to /dev/null, its standard error too or to the file errors names;
// -1 when it cannot start.
pid_t spawn(std::vector<std::string> args, const std::vector<std::string>& extra_env,
            const std::string& errors = "/dev/null");

// The exit status of a child, once it has ended; -1 when it was killed.
int wait_status(pid_t pid);

// The whole text of a file (empty when it cannot be read).
std::string contents(const std::string& path);

// The samples of a 16-bit mono WAV file (empty if it is not one).
std::vector<std::int16_t> read_wav(const std::string& path);

// An X display of the test's own, on Xvfb, for as long as the object lives.
class PrivateDisplay {
  public:
    PrivateDisplay();
    ~PrivateDisplay();
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;
    // Whether Xvfb started and took its display.
    bool up() const { return up_; }
    // The display's name (":N"), for DISPLAY.
    const std::string& name() const { return name_; }

  private:
    std::string name_;
    pid_t xvfb_ = -1;
    bool up_ = false;
};

}  // namespace qc_test
