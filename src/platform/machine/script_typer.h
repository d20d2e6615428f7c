// SPDX-License-Identifier: GPL-3.0-or-later
// A key script typed the way a person types (see key_script.h): the next key
// only when the buffer is empty, the program is at the keyboard, and a key's
// time has passed since the last was taken. The headless backend types every
// key this way; the window may too (--keys), with the same virtual times.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/harness/key_script.h"
#include "platform/machine/machine.h"
#include "platform/machine/screenshots.h"

namespace pc {

class ScriptTyper {
  public:
    ScriptTyper(Machine& machine, Screenshots& shots)
        : machine_(machine), shots_(shots), ready_ns_(KEY_GAP_NS) {}

    bool used_up() const { return next_ >= machine_.options.keys.size(); }
    // The program is at the keyboard and the buffer is empty: the items due.
    void keyboard_idle();
    // The program waits for a key: time passes until the next item is due.
    // False when the script is used up.
    bool wait_for_key();
    void key_taken() { ready_ns_ = machine_.now_ns + KEY_GAP_NS; }

  private:
    Machine& machine_;
    Screenshots& shots_;
    std::size_t next_ = 0;  // the next item of the key script
    std::int64_t ready_ns_;
};

}  // namespace pc
