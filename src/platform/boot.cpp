// Starting the machine: the options read and checked, the outputs opened, and
// the backend made that the options ask for.
#include <iostream>
#include <string>
#include <vector>

#include "platform/data_folder.h"
#include "platform/folder_check.h"
#include "platform/machine.h"
#include "platform/pc_testing.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/web_backend.h"
#else
#include "platform/headless/headless_backend.h"
#include "platform/sdl/sdl_backend.h"
#endif

namespace pc {
namespace {

constexpr const char* VERSION = "quad-crusher 1.0.0";

}  // namespace

// Returns -1 when the lesson should run, otherwise the exit status: 0 after help or version, 2 for
// bad options, folders or outputs, 1 when no backend was made. Parsing comes first because every
// later step reads m.options, and help and version are answered before the folders are checked, so
// a wrong folder does not keep them from printing.
int boot_machine(int argc, char** argv, bool in_process) {
    Machine& m = new_machine();
    m.in_process = in_process;
    std::string error;
    if (!parse_options(argc, argv, m.options, error)) {
        std::cerr << "quad-crusher: " << error << "\n" << usage_text();
        return 2;
    }
    if (m.options.help) {
        std::cout << usage_text();
        return 0;
    }
    if (m.options.version) {
        std::cout << VERSION << "\n";
        return 0;
    }
    if (!check_folders(m.options, error)) {
        std::cerr << "quad-crusher: " << error << "\n";
        return 2;
    }
    if (!open_outputs(m))
        return 2;
    m.drives = {m.options.disk, m.options.drives, data_folder()};
    m.printer.configure(m.options.printer_dir, m.options.printer_lp);
#ifdef __EMSCRIPTEN__
    // In a web page the page is the only backend there is.
    m.backend = make_web_backend(m);
#else
    m.backend = m.options.backend == Options::Backend::headless ? make_headless_backend(m)
                                                                : make_sdl_backend(m);
#endif
    return m.backend ? -1 : 1;
}

int boot(int argc, char** argv) {
    return boot_machine(argc, argv, false);
}

namespace testing {

int start(const std::vector<std::string>& options) {
    // The caller's options follow the fixed ones, so two of them make an argc of 5.
    std::vector<std::string> args = {"quad-crusher", "--backend", "headless"};
    args.insert(args.end(), options.begin(), options.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of args, which must neither grow nor go away until
    // boot_machine returns.
    for (std::string& arg : args)
        argv.push_back(arg.data());
    // argv ends in a null pointer, as main's does; argc leaves it out.
    argv.push_back(nullptr);
    return boot_machine(static_cast<int>(args.size()), argv.data(), true);
}

}  // namespace testing
}  // namespace pc
