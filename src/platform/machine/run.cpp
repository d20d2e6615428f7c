// SPDX-License-Identifier: GPL-3.0-or-later
// The run's options and trace, as the machine holds them.
#include "platform/run.h"

#include "platform/machine/machine.h"

namespace run {

std::uint32_t random_seed(std::uint32_t program_default) {
    return pc::machine().options.seed.value_or(program_default);
}

void trace(const char* event, long a, long b, long c) {
    pc::machine().trace.event(pc::now_us(), event, a, b, c);
}

}  // namespace run
