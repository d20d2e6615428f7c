// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace qc_fuzz {
namespace {

// Fuzz bytes become key scripts here, and bodies of code run on a headless machine under them.
// key_script translates each byte by itself through key_of, so changing one byte changes at most
// one key as long as the limit is not reached. run_machine passes its outcome to status_of, which
// aborts if the machine did not start. A byte picks its entry in this table by its distance from
// 0x80, so reordering the names changes what existing inputs type.
const char* const NAMED_KEYS[] = {"Up",  "Down", "Left", "Right", "Del", "Ins", "Home",
                                  "End", "PgUp", "PgDn", "F1",    "F2",  "F3",  "F4",
                                  "F5",  "F6",   "F7",   "F8",    "F9",  "F10"};
constexpr int NAMED_COUNT = sizeof NAMED_KEYS / sizeof NAMED_KEYS[0];

struct Scratch {
    std::string path;
    Scratch() {
        // mkdtemp overwrites the X's in place, so the pattern must be a writable string and
        // afterwards holds the real path.
        std::string pattern = (std::filesystem::temp_directory_path() / "qc-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::perror("qc-fuzz: no scratch folder");
            std::abort();
        }
        path = pattern;
    }
    ~Scratch() {
        // With an error code remove_all reports a failure there instead of throwing out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// The script text of one byte, or "" for a byte that types nothing.
std::string key_of(std::uint8_t b) {
    // Must come before the printable range, because a bare < opens a key name in a script.
    if (b == '<')
        return "<lt>";
    if (b >= 32 && b < 127)
        return std::string(1, static_cast<char>(b));
    switch (b) {
        case '\r':
        case '\n':
            return "<Enter>";
        case 27:
            return "<Esc>";
        case 8:
            return "<Bksp>";
        case 9:
            return "<Tab>";
        case 0xFF:
            return "<wait:2000>";
        default:
            break;
    }
    // Bytes 8, 9, 10 and 13 have returned above, so Ctrl with h, i, j or m is not produced.
    if (b >= 1 && b <= 26)
        return std::string("<C-") + static_cast<char>('a' + b - 1) + ">";
    if (b >= 0x80 && b < 0x80 + NAMED_COUNT)
        return std::string("<") + NAMED_KEYS[b - 0x80] + ">";
    if (b >= 0xA0 && b < 0xA0 + 26)
        return std::string("<A-") + static_cast<char>('a' + b - 0xA0) + ">";
    return "";
}

}  // namespace

const std::string& scratch_dir() {
    static Scratch scratch;
    return scratch.path;
}

void write_file(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

std::string key_script(const std::uint8_t* data, std::size_t size, std::size_t max_keys) {
    std::string script;
    std::size_t keys = 0;
    for (std::size_t i = 0; i < size && keys < max_keys; ++i) {
        std::string key = key_of(data[i]);
        // Bytes that type nothing do not count towards the limit; a pause does.
        keys += !key.empty();
        script += key;
    }
    return script;
}

int run_machine(const std::vector<std::string>& options, const std::function<void()>& body) {
    return status_of(qc_test::LessonRun().options(options).run(body));
}

int status_of(const qc_test::LessonOutcome& outcome) {
    if (outcome.booted != -1) {
        std::fprintf(stderr, "qc-fuzz: the headless machine refused its options (status %d)\n",
                     outcome.booted);
        std::abort();
    }
    return outcome.status;
}

}  // namespace qc_fuzz
