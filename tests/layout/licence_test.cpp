// SPDX-License-Identifier: GPL-3.0-or-later
// Every source file says under which licence it is, in one line near its top,
// so that a file taken out of the repository still carries it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

const std::set<std::string> SOURCE_EXTENSIONS = {".h", ".cpp", ".js", ".sh", ".cmake", ".html"};
constexpr const char* LICENCE_LINE = "SPDX-License-Identifier: GPL-3.0-or-later";

bool is_source(const fs::path& path) {
    return SOURCE_EXTENSIONS.count(path.extension().string()) != 0 ||
           path.filename() == "CMakeLists.txt";
}

// The licence line among the first two (the second after a #! or a doctype).
bool carries_licence(const fs::path& path) {
    std::ifstream in(path);
    std::string line;
    for (int i = 0; i < 2 && std::getline(in, line); ++i)
        if (line.find(LICENCE_LINE) != std::string::npos)
            return true;
    return false;
}

TEST(Licence, EverySourceFileNamesIt) {
    const fs::path root = QC_SOURCE_DIR;
    EXPECT_TRUE(carries_licence(root / "CMakeLists.txt"));
    int seen = 0;
    for (const char* folder : {"src", "tools", "tests", "bench", "scripts", "dist"}) {
        for (auto it = fs::recursive_directory_iterator(root / folder);
             it != fs::recursive_directory_iterator(); ++it) {
            if (it->is_directory() && it->path().filename() == "node_modules") {
                it.disable_recursion_pending();
                continue;
            }
            if (!it->is_regular_file() || !is_source(it->path()))
                continue;
            ++seen;
            EXPECT_TRUE(carries_licence(it->path())) << fs::relative(it->path(), root);
        }
    }
    EXPECT_GT(seen, 0);
}

}  // namespace
