// SPDX-License-Identifier: GPL-3.0-or-later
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
// way only. The tools stand beside practice; the platform's rooms stand on
// floors of their own, below every floor of the lesson.
const std::map<std::string, int> FLOORS = {
    {"platform", 0}, {"lesson", 0},     {"device", 1},    {"sound", 1},
    {"text", 2},     {"data", 3},       {"rewards", 3},   {"practice", 4},
    {"app", 5},      {"course-gen", 4}, {"quad-disk", 4}, {"font-builder", 4},
};

// The platform's rooms, from the ground: the hardware models and the types the
// PC's services speak in; the seam (the platform folder itself) and the host;
// the harness and the school's records; the command line; the machine; the real-time loop; the
// backends; and the boot that starts one of them.
const std::map<std::string, int> PLATFORM_FLOORS = {
    {"platform/hardware", 0}, {"platform", 1},          {"platform/host", 1},
    {"platform/harness", 2},  {"platform/records", 2},  {"platform/options", 3},
    {"platform/machine", 4},  {"platform/realtime", 5}, {"platform/headless", 6},
    {"platform/sdl", 6},      {"platform/web", 6},      {"platform/boot", 7},
};

// What the lesson may include of the machine: the seam alone.
const std::set<std::string> SEAM = {"platform/pc.h", "platform/run.h", "platform/aid.h",
                                    "platform/records.h"};
// The program's entries also start the machine and name the backends of their build.
const std::set<std::string> ENTRIES = {"app/main.cpp", "app/web_main.cpp", "app/program_main.h"};
// The teachers' tool reads the scores files the host writes, as the host
// reads and locks them, and finds the installed tree it is in as the host
// does; nothing else of the machine.
const std::set<std::string> HOST_FOR_THE_TOOL = {
    "platform/host/score_file.h", "platform/host/file_lock.h", "platform/host/host_file.h",
    "platform/host/data_folder.h"};
const std::set<std::string> BOOT = {"platform/boot/boot.h", "platform/headless/headless_backend.h",
                                    "platform/sdl/sdl_backend.h", "platform/web/web_backend.h"};

struct Include {
    std::string from;     // the including file, from its tree (src/ or tools/)
    std::string header;   // as written: folder/name.h
    std::string folder;   // the including file's folder
    std::string reached;  // the header's folder
};

// A file's folder: the first of its path, or for the platform its room.
std::string folder_of(const std::string& path) {
    const std::string first = path.substr(0, path.find('/'));
    const std::size_t room_end = path.find('/', first.size() + 1);
    return first == "platform" && room_end != std::string::npos ? path.substr(0, room_end) : first;
}

bool in_platform(const std::string& folder) {
    return PLATFORM_FLOORS.contains(folder);
}

Include include(const std::string& from, const std::string& header) {
    return {from, header, folder_of(from), folder_of(header)};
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
    const bool from_platform = in_platform(i.folder), to_platform = in_platform(i.reached);
    if ((!from_platform && !FLOORS.contains(i.folder)) ||
        (!to_platform && !FLOORS.contains(i.reached)))
        return "a folder on no floor";
    if (from_platform && !to_platform)
        return "the machine includes the lesson";
    if (!from_platform && to_platform)
        return SEAM.contains(i.header) || (ENTRIES.contains(i.from) && BOOT.contains(i.header)) ||
                       (i.folder == "quad-disk" && HOST_FOR_THE_TOOL.contains(i.header))
                   ? ""
                   : "the lesson reaches past the seam";
    const std::map<std::string, int>& floors = from_platform ? PLATFORM_FLOORS : FLOORS;
    return floors.at(i.reached) > floors.at(i.folder) ? "an include runs back up a floor" : "";
}

TEST(Floors, EachRuleTellsAFaultFromItsNeighbour) {
    const struct {
        const char *from, *header;
        bool broken;
    } cases[] = {
        {"device/screen.cpp", "platform/pc.h", false},
        {"device/screen.cpp", "platform/machine/machine.h", true},
        {"app/main.cpp", "platform/sdl/sdl_backend.h", false},
        {"app/menu_loop.cpp", "platform/sdl/sdl_backend.h", true},
        {"platform/machine/pc.cpp", "lesson/random.h", true},
        {"platform/machine/pc.cpp", "platform/pc.h", false},
        {"platform/pc.h", "platform/hardware/pc_types.h", false},
        {"platform/hardware/key_table.h", "platform/pc.h", true},
        {"platform/host/score_file.h", "platform/machine/machine.h", true},
        {"platform/harness/trace.h", "platform/host/output_file.h", false},
        {"platform/sdl/sdl_backend.cpp", "platform/realtime/pacing.h", false},
        {"platform/machine/pc.cpp", "platform/boot/boot.h", true},
        {"platform/novel/x.cpp", "platform/pc.h", true},
        {"text/print.cpp", "device/screen.h", false},
        {"device/screen.cpp", "text/print.h", true},
        {"data/record_file.cpp", "rewards/sprites.h", false},  // one floor: one way only
        {"quad-disk/checker.cpp", "practice/problem_runner.h", false},
        {"quad-disk/checker.cpp", "app/start_up.h", true},
        {"quad-disk/score_files.cpp", "platform/host/score_file.h", false},
        {"quad-disk/score_files.cpp", "platform/machine/machine.h", true},
        {"practice/report_printer.cpp", "platform/host/score_file.h", true},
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
