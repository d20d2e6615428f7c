// SPDX-License-Identifier: GPL-3.0-or-later
// The text of --help and of the faults of the command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace pc {

// The usage text for --help and for faults. start_seed is where the program
// starts its random generator, named as --seed's default; a run started in
// process by a test names none.
std::string usage_text(std::optional<std::uint32_t> start_seed);

}  // namespace pc
