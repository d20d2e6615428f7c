// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/host/data_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace {

using qc_test::TempDir;

// Each case lays out folders (and files) under a temp prefix and names the
// program's folder; the data folder found is relative to the prefix.
TEST(DataFolder, BuildFolderOrInstalledPrefix) {
    struct Case {
        const char* what;
        std::vector<std::string> folders, files;
        std::string program, expected;
    } cases[] = {
        {"build folder: disk beside the program", {"build/disk"}, {}, "build", "build"},
        {"installed: ../share/quad-crusher",
         {"usr/bin", "usr/share/quad-crusher/disk"},
         {},
         "usr/bin",
         "usr/share/quad-crusher"},
        {"a build folder wins over an install around it",
         {"usr/bin/disk", "usr/share/quad-crusher"},
         {},
         "usr/bin",
         "usr/bin"},
        {"a file named disk is not the disk",
         {"usr/bin", "usr/share/quad-crusher"},
         {"usr/bin/disk"},
         "usr/bin",
         "usr/share/quad-crusher"},
        {"nothing anywhere: the program's folder", {"opt/bin"}, {}, "opt/bin", "opt/bin"},
    };
    for (const Case& c : cases) {
        TempDir tmp;
        for (const std::string& folder : c.folders)
            std::filesystem::create_directories(tmp / folder);
        for (const std::string& file : c.files)
            tmp.write(file, "x");
        std::string found = pc::data_folder_of(tmp / c.program);
        // Named plainly (no "bin/.."), as messages show it.
        EXPECT_EQ(found, tmp / c.expected) << c.what;
    }
}

}  // namespace
