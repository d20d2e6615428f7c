// SPDX-License-Identifier: GPL-3.0-or-later
// The platform's command line and key scripts on any bytes: an option is taken
// or refused with a message, and a script's items are what it may hold.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "platform/harness/key_script.h"
#include "platform/options/options.h"

// The bytes are the arguments, each ended by a NUL.
using qc_fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args = {"quad-crusher"};
    std::string arg;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.push_back(arg);
            arg.clear();
        } else {
            arg += static_cast<char>(data[i]);
        }
    }
    args.push_back(arg);
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    pc::Options options;
    std::string error;
    const bool ok = pc::parse_options(static_cast<int>(args.size()), argv.data(), options, error);
    check(ok || !error.empty());
    if (ok) {
        check(options.scale >= 1 && options.scale <= 10);
        check(options.frames_ms >= 0 && options.frames_ms <= 3'600'000);
        check(!options.printer_dir.empty());
        for (std::size_t drive = 3; drive < options.drives.size(); ++drive)
            check(options.drives[drive].empty());  // only the dialog's A, B and C
    }
    // The last argument alone, as a key script.
    std::vector<pc::ScriptItem> items;
    if (pc::parse_key_script(arg, items, error)) {
        for (const pc::ScriptItem& item : items) {
            check(item.wait_ms >= 0 && item.wait_ms <= pc::MAX_WAIT_MS);
            check(item.shot.size() <= pc::MAX_SHOT_NAME &&
                  item.shot.find('/') == std::string::npos);
        }
    } else {
        check(!error.empty());
    }
    return 0;
}
