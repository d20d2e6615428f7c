// SPDX-License-Identifier: GPL-3.0-or-later
// What the fuzz targets share: a headless machine over a folder of their own,
// and fuzz bytes turned into keys as a child at the keyboard types them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "support/lesson_run.h"

namespace qc_fuzz {

// What a target holds every input to: one that breaks it stops the fuzzer,
// which keeps the input.
inline void check(bool ok) {
    if (!ok)
        std::abort();
}

// A folder that lives as long as the fuzzing process (removed at its exit).
const std::string& scratch_dir();

// Writes bytes to the file at path.
void write_file(const std::string& path, const std::uint8_t* data, std::size_t size);

// A key script from fuzz bytes, so that every input is a valid script and a
// seed can be written as readable text: printable characters stand for
// themselves, CR and LF are Enter, ESC, BS and TAB their keys, other bytes
// below 32 Ctrl and a letter (16 is Ctrl-P), 0x80.. the named keys (arrows,
// Del, Ins, Home, End, PgUp, PgDn, F1..F10), 0xA0.. Alt and a letter, 0xFF a
// two-second pause (for the animations no key waits on); other bytes type
// nothing. At most max_keys keys.
std::string key_script(const std::uint8_t* data, std::size_t size, std::size_t max_keys);

// Starts a fresh headless machine with these options (it must start: a refused
// option is a fault of the target) and runs body on it. Returns the exit
// status, 3 when the key script ran out while the program waited for a key, or
// -1 when body returned.
int run_machine(const std::vector<std::string>& options, const std::function<void()>& body);

// The status of a run (as run_machine returns it); a refused option aborts.
int status_of(const qc_test::LessonOutcome& outcome);

}  // namespace qc_fuzz
