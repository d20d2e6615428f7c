// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Plain signed decimal text of value, with a NUL. buffer holds at least 12 bytes.
void int_to_text(int value, char* buffer);
