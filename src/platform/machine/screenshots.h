// SPDX-License-Identifier: GPL-3.0-or-later
// Saving screens for the headless backend: NAME.png in the screenshots folder,
// the text found on it appended to the screen-text file, a note in the trace.
#pragma once

#include <optional>
#include <string>

#include "platform/harness/screen_reader.h"
#include "platform/machine/machine.h"

namespace pc {

class Screenshots {
  public:
    explicit Screenshots(Machine& machine);
    // Saves the screen as it is now under this name.
    void save(const std::string& name);

  private:
    Machine& machine_;
    std::optional<ScreenReader> reader_;  // when the small font can be found
};

}  // namespace pc
