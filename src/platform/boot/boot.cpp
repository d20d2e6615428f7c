// SPDX-License-Identifier: GPL-3.0-or-later
// Starting the machine: the options read and checked, the outputs opened, and
// the backend made that the options ask for.
#include "platform/boot/boot.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/host/course_folder.h"
#include "platform/host/data_folder.h"
#include "platform/host/process_setup.h"
#include "platform/machine/machine_outputs.h"
#include "platform/machine/pc_testing.h"
#include "platform/options/folder_check.h"
#include "platform/options/usage_text.h"
#include "platform/records/place_store.h"

namespace pc {
namespace {

// The help or the version on standard output; one that does not reach it (a
// full disk) is no success.
int print(const std::string& text) {
    errno = 0;
    if (std::cout << text << std::flush)
        return 0;
    std::cerr << "quad-crusher: standard output: "
              << (errno != 0 ? std::strerror(errno) : "a write failed") << "\n";
    return 1;
}

// The course of --course-seed made afresh in the cache at every start (a course
// left there by an older program would not be this one's), and the disk set to it.
bool make_course(Options& options, CourseMaker maker) {
    const std::uint64_t seed = *options.course_seed;
    const std::string folder = course_folder(seed);
    std::string fault = maker == nullptr ? "this build has no course generator"
                        : folder.empty() ? "there is no home folder for the cache to be in"
                                         : "";
    if (fault.empty() && maker(seed, folder, fault)) {
        options.disk = folder;
        return true;
    }
    std::cerr << "quad-crusher: the course of seed " << seed << " could not be made"
              << (folder.empty() ? "" : " in " + folder) << ": " << fault << "\n";
    return false;
}

// Where students' places are kept: on by default in the window and the page,
// off in a headless run (every sitting afresh) unless --progress names a folder.
std::string places_folder(const Options& options) {
    if (options.no_progress)
        return "";
    if (!options.progress_dir.empty())
        return options.progress_dir;
    return options.backend == Options::Backend::headless ? "" : default_places_folder();
}

int boot_machine(int argc, char** argv, bool in_process, const BackendMakers& makers,
                 std::optional<std::uint32_t> start_seed) {
    prepare_process();
    Machine& m = new_machine();
    m.in_process = in_process;
    std::string error;
    if (!parse_options(argc, argv, m.options, error)) {
        std::cerr << "quad-crusher: " << error << "\nTry 'quad-crusher --help'.\n";
        return 2;
    }
    if (m.options.help)
        return print(usage_text(start_seed));
    if (m.options.version)
        return print(std::string("quad-crusher ") + QC_VERSION + "\n");
    if (m.options.course_seed && !make_course(m.options, makers.course))
        return 1;
    if (!check_folders(m.options, error)) {
        std::cerr << "quad-crusher: " << error << "\n";
        return 2;
    }
    if (!open_outputs(m))
        return 2;
    m.drives = {m.options.disk, m.options.drives, data_folder()};
    m.printer.configure(m.options.printer_dir, m.options.printer_lp);
    m.records.configure(places_folder(m.options), m.printer.scores_file());
    const bool headless = m.options.backend == Options::Backend::headless && makers.headless;
    const BackendMaker make = headless ? makers.headless : makers.window;
    m.backend = make != nullptr ? make(m) : nullptr;
    if (m.backend && !in_process)
        watch_closing_signals();
    return m.backend ? -1 : 1;
}

}  // namespace

int boot(int argc, char** argv, const BackendMakers& makers, std::uint32_t start_seed) {
    return boot_machine(argc, argv, false, makers, start_seed);
}

const char* demo_name() {
    const std::string& demo = machine().options.demo;
    return demo.empty() ? nullptr : demo.c_str();
}

namespace testing {

int start(const std::vector<std::string>& options) {
    std::vector<std::string> args = {"quad-crusher", "--backend", "headless"};
    args.insert(args.end(), options.begin(), options.end());
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    return boot_machine(static_cast<int>(args.size()), argv.data(), true,
                        {nullptr, make_headless_backend}, std::nullopt);
}

}  // namespace testing
}  // namespace pc
