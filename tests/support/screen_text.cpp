// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/screen_text.h"

#include <fstream>
#include <sstream>

// Rebuilds the screens of a text report as 40-column grids and searches them. read_screen_text
// fills one ScreenText per heading and keeps the file's order in names, which first_showing
// follows because the map sorts by name. In at, a row that was never reported reads as blanks, a
// column outside 0 to 39 gives an empty string, and the answer stops at column 40.
std::string ScreenText::at(int row, int column, int count) const {
    auto it = rows.find(row);
    std::string line = it == rows.end() ? std::string() : it->second;
    line.resize(40, ' ');
    if (column < 0 || column >= 40)
        return "";
    return line.substr(column, count);
}

bool ScreenText::shows(const std::string& text) const {
    for (const auto& [row, line] : rows)
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}

const ScreenText* SavedScreens::first_showing(const std::string& text) const {
    for (const std::string& name : names)
        if (shots.at(name).shows(text))
            return &shots.at(name);
    return nullptr;
}

SavedScreens read_screen_text(const std::string& path) {
    SavedScreens screens;
    std::ifstream in(path);
    // "# NAME" opens a screen; "ROW COL TEXT" lines follow.
    std::string line;
    ScreenText* screen = nullptr;
    while (std::getline(in, line)) {
        if (line.rfind("# ", 0) == 0) {
            std::string name = line.substr(2);
            screens.names.push_back(name);
            // Map elements stay in place when others are added, so this pointer holds until the
            // next heading. A repeated name starts again empty.
            screen = &screens.shots[name];
            *screen = ScreenText{};
            continue;
        }
        std::istringstream fields(line);
        int row, column;
        if (screen == nullptr || !(fields >> row >> column))
            continue;
        fields.get();  // the one blank before the text
        std::string text;
        std::getline(fields, text);
        std::string& grid = screen->rows[row];
        grid.resize(40, ' ');
        // Lines for one row merge: "5 10 AB" sets columns 10 and 11 and leaves the others.
        for (size_t i = 0; i < text.size() && column + i < 40; i++)
            grid[column + i] = text[i];
    }
    return screens;
}
