// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The farewell at column, then the end of the program.
[[noreturn]] void say_farewell(int column);
