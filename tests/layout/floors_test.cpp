// The program's folders stand on floors, and an include never runs back up one:
// the lesson knows the machine only through its seam, the machine knows nothing
// of the lesson, and no two folders include each other.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// From the ground up; folders of one floor may include each other's headers one
// way only. The tools stand beside practice.
const std::map<std::string, int> FLOORS = {
    {"platform", 0}, {"lesson", 0},     {"device", 1},    {"sound", 1},
    {"text", 2},     {"data", 3},       {"rewards", 3},   {"practice", 4},
    {"app", 5},      {"course-gen", 4}, {"quad-disk", 4}, {"font-builder", 4},
};

// What the lesson may include of the machine: the seam alone.
const std::set<std::string> SEAM = {"platform/pc.h", "platform/run.h"};
// The program's entries also start the machine and name the backends of their build.
const std::set<std::string> ENTRIES = {"app/main.cpp", "app/web_main.cpp", "app/program_main.h"};
const std::set<std::string> BOOT = {"platform/boot.h", "platform/headless/headless_backend.h",
                                    "platform/sdl/sdl_backend.h", "platform/web/web_backend.h"};

struct Include {
    std::string from;     // the including file, from its tree (src/ or tools/)
    std::string header;   // as written: folder/name.h
    std::string folder;   // the including file's folder
    std::string reached;  // the header's folder
};

Include include(const std::string& from, const std::string& header) {
    return {from, header, from.substr(0, from.find('/')), header.substr(0, header.find('/'))};
}

std::vector<Include> includes_under(const fs::path& root) {
    std::vector<Include> found;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(root)) {
        const std::string ext = e.path().extension().string();
        if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h"))
            continue;
        const std::string from = fs::relative(e.path(), root).generic_string();
        std::ifstream in(e.path());
        for (std::string line; std::getline(in, line);) {
            const std::string mark = "#include \"";
            if (line.rfind(mark, 0) != 0)
                continue;
            const std::string header =
                line.substr(mark.size(), line.find('"', mark.size()) - mark.size());
            if (header.find('/') == std::string::npos)
                continue;
            found.push_back(include(from, header));
        }
    }
    return found;
}

std::string rule_broken(const Include& i) {
    if (i.folder == i.reached)
        return "";
    if (!FLOORS.contains(i.folder) || !FLOORS.contains(i.reached))
        return "a folder on no floor";
    if (i.folder == "platform")
        return "the machine includes the lesson";
    if (i.reached == "platform")
        return SEAM.contains(i.header) || (ENTRIES.contains(i.from) && BOOT.contains(i.header))
                   ? ""
                   : "the lesson reaches past the seam";
    return FLOORS.at(i.reached) > FLOORS.at(i.folder) ? "an include runs back up a floor" : "";
}

TEST(Floors, EachRuleTellsAFaultFromItsNeighbour) {
    const struct {
        const char *from, *header;
        bool broken;
    } cases[] = {
        {"device/screen.cpp", "platform/pc.h", false},
        {"device/screen.cpp", "platform/machine.h", true},
        {"app/main.cpp", "platform/sdl/sdl_backend.h", false},
        {"app/menu_loop.cpp", "platform/sdl/sdl_backend.h", true},
        {"platform/pc.cpp", "lesson/random.h", true},
        {"text/print.cpp", "device/screen.h", false},
        {"device/screen.cpp", "text/print.h", true},
        {"data/record_file.cpp", "rewards/sprites.h", false},  // one floor: one way only
        {"quad-disk/checker.cpp", "practice/problem_runner.h", false},
        {"quad-disk/checker.cpp", "app/start_up.h", true},
        {"tests/x.cpp", "app/start_up.h", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rule_broken(include(c.from, c.header)).empty(), !c.broken)
            << c.from << " includes " << c.header;
}

TEST(Floors, NoIncludeRunsBackUp) {
    std::vector<Include> all = includes_under(QC_SOURCE_DIR "/src");
    const std::vector<Include> tools = includes_under(QC_SOURCE_DIR "/tools");
    all.insert(all.end(), tools.begin(), tools.end());
    ASSERT_FALSE(all.empty());
    std::set<std::pair<std::string, std::string>> reaches;
    for (const Include& i : all) {
        EXPECT_EQ(rule_broken(i), "") << i.from << " includes " << i.header;
        if (i.folder != i.reached)
            reaches.insert({i.folder, i.reached});
    }
    for (const auto& [folder, reached] : reaches)
        EXPECT_FALSE(reaches.contains({reached, folder}))
            << folder << " and " << reached << " include each other";
}

}  // namespace
