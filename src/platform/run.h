// SPDX-License-Identifier: GPL-3.0-or-later
// What this run of the program was asked for and what it notes down as it goes:
// not services of the PC, but of the command line that started it and the trace
// kept beside it. The lesson may ask and note; nothing it does depends on being heard.
#pragma once

#include <cstdint>

namespace run {

// The seed the random generator starts from: program_default unless --seed
// names another one.
std::uint32_t random_seed(std::uint32_t program_default);

// A note for the trace (--trace): what the sound code is playing, with up to
// three numbers; nothing when no trace is kept.
void trace(const char* event, long a = 0, long b = 0, long c = 0);

}  // namespace run
