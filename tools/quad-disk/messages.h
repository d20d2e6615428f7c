// SPDX-License-Identifier: GPL-3.0-or-later
// How the tool words what it says of a fault: what to write instead.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quad_disk {

// The choice that a word looks like a misspelling of (ignoring case), or an empty
// string when none is near enough to be meant.
std::string nearest_word(const std::string& word, const std::vector<std::string>& choices);

// For a character that is not ASCII at the start of text (UTF-8): what to write
// instead, such as "*" for a multiplication sign, or an empty string.
std::string ascii_instead(std::string_view text);

// Whether the place a message names comes before another's as a reader looks
// them up: by file, then by line and column as numbers (line 5 before line 11);
// a folder after the files in it.
bool reads_before(std::string_view a, std::string_view b);

}  // namespace quad_disk
