// SPDX-License-Identifier: GPL-3.0-or-later
// The text of saved screens as --screen-text reports them, read back into a
// grid a test can look at.
#pragma once

#include <map>
#include <string>
#include <vector>

// The small-font text of one saved screen, as --screen-text reports it, laid out
// again on a grid of pixel rows and 40 columns (blanks where nothing was read).
struct ScreenText {
    std::map<int, std::string> rows;
    // The characters at (row, column) onwards, count of them (blanks included).
    std::string at(int row, int column, int count) const;
    // True when any row holds the text.
    bool shows(const std::string& text) const;
};

struct SavedScreens {
    std::vector<std::string> names;  // in the order they were saved
    std::map<std::string, ScreenText> shots;
    // The first saved screen that shows the text, or null.
    const ScreenText* first_showing(const std::string& text) const;
};

// Reads a --screen-text file.
SavedScreens read_screen_text(const std::string& path);
