/*
 * Turns the command line into an Options value or a one-line error. parse_options() starts from
 * defaults, then walks the arguments from left to right, checking and storing each value as it
 * comes, so that of two --scale options the last counts. Rules that tie options together wait
 * until the loop is done, which lets them be given in any order, and the key script is parsed
 * last. After a false return the options may be half filled, and only the error is of use.
 */
#include "platform/options.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <sstream>
#include <string_view>

namespace pc {
namespace {

// Kept by hand beside the parser: a new option needs its line here, its name in parse_options()
// and a branch that stores it.
constexpr const char* USAGE = R"(usage: quad-crusher [options]
  --backend sdl|headless   a window (default) or no display
  --scale N                window size N x 320 x 240 (1..10, default 3)
  --fullscreen             start in full screen (Alt-Enter toggles)
  --disk DIR               the folder that \ stands for (default: disk beside the program)
  --drive X=DIR            the folder that drive X: stands for (repeatable)
  --printer DIR|lp         where printed reports go (default ./reports); lp also prints them
  --keys SCRIPT            headless: the keys to type, e.g. "Ann<Enter><wait:500><shot:menu>"
  --keys-file FILE         headless: the same, read from a file
  --screenshots DIR        headless: save <shot:NAME> screens and final.png there
  --frames MS              headless: also save a screen every MS of virtual time while it
                           changes, named by that time in milliseconds (t000012300.png)
  --screen-text FILE       headless: append the text found on each saved screen
  --trace FILE             JSON lines of key reads, sounds, screenshots and exit
  --wav FILE               headless: the speaker's output as a 48 kHz WAV
  --demo NAME              play fireworks0, fireworks1, finale, jingles or tunes and exit
  --seed N                 start the random generator at N instead of 17
  --help, --version
)";

// long long: long has only 32 bits in the web build, too few for a seed.
bool parse_number(std::string_view text, long long low, long long high, long long& value) {
    // from_chars takes no leading space or plus sign and ignores the locale. It stops at the first
    // character that doesn't fit: "12x" sets value to 12 but leaves end short of the text, so the
    // test below refuses it. Callers must not use value after false.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size() && value >= low &&
           value <= high;
}

bool read_whole_file(const std::string& path, std::string& text) {
    // Binary, so the script's bytes arrive as they are in the file. An empty file is no error: it
    // gives an empty text and true.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream all;
    all << in.rdbuf();
    text = all.str();
    return true;
}

}  // namespace

const char* usage_text() {
    return USAGE;
}

// The folder of the running executable, not the current one, so the default disk is found wherever
// the program is started from. Falls back to "." when the link can't be read.
std::string program_folder() {
    char path[4096];
    // readlink adds no terminating zero, so the length it returns is what bounds the text.
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return ".";
    std::string_view exe(path, static_cast<std::size_t>(n));
    std::size_t slash = exe.rfind('/');
    // For a program at "/opt/qc/quad-crusher" this gives "/opt/qc". For one directly in the root
    // it gives an empty string, which still makes "/disk" once the caller appends to it.
    return slash == std::string_view::npos ? "." : std::string(exe.substr(0, slash));
}

bool parse_options(int argc, char** argv, Options& options, std::string& error) {
    // Clears whatever the caller's object held, so that a second parse in the same process
    // inherits nothing from the first.
    options = Options{};
    options.disk = program_folder() + "/disk";
    std::string keys_script;
    bool keys_given = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view option = argv[i];
        // Only noted here: parsing goes on, so a bad option after --help still makes the whole
        // parse fail.
        if (option == "--help") {
            options.help = true;
            continue;
        }
        if (option == "--version") {
            options.version = true;
            continue;
        }
        if (option == "--fullscreen") {
            options.fullscreen = true;
            continue;
        }
        // The names that take a value. A name listed here without a branch below would be accepted
        // and its value silently dropped.
        static constexpr std::string_view WITH_VALUE[] = {
            "--backend", "--scale",     "--disk",        "--drive",  "--printer",
            "--keys",    "--keys-file", "--screenshots", "--frames", "--screen-text",
            "--trace",   "--wav",       "--demo",        "--seed"};
        // Tested before the value is looked for, so an unknown name at the end of the line is
        // called unknown, not short of a value.
        if (std::find(std::begin(WITH_VALUE), std::end(WITH_VALUE), option) ==
            std::end(WITH_VALUE)) {
            error = "unknown option '" + std::string(option) + "'";
            return false;
        }
        if (i + 1 >= argc) {
            error = std::string(option) + " needs a value";
            return false;
        }
        // The next argument is taken whatever it looks like: "--trace --help" traces to a file
        // named "--help".
        std::string value = argv[++i];
        // An empty key script is a valid one, with no keys to type; for the other options an empty
        // value counts as missing.
        if (value.empty() && option != "--keys") {
            error = std::string(option) + " needs a value";
            return false;
        }
        long long number = 0;
        if (option == "--backend") {
            if (value == "sdl")
                options.backend = Options::Backend::sdl;
            else if (value == "headless")
                options.backend = Options::Backend::headless;
            else {
                error = "--backend is sdl or headless, not '" + value + "'";
                return false;
            }
        } else if (option == "--scale") {
            if (!parse_number(value, 1, 10, number)) {
                error = "--scale is a whole number 1..10, not '" + value + "'";
                return false;
            }
            options.scale = static_cast<int>(number);
        } else if (option == "--frames") {
            // Starts at 1 because the checks after the loop take a frames_ms of 0 to mean that the
            // option wasn't given.
            if (!parse_number(value, 1, 3'600'000, number)) {
                error = "--frames is a number of milliseconds 1..3600000, not '" + value + "'";
                return false;
            }
            options.frames_ms = number;
        } else if (option == "--seed") {
            // The upper bound is the largest 32-bit unsigned value, so the cast below loses
            // nothing.
            if (!parse_number(value, 0, 4'294'967'295LL, number)) {
                error = "--seed is a whole number 0..4294967295, not '" + value + "'";
                return false;
            }
            options.seed = static_cast<std::uint32_t>(number);
        } else if (option == "--drive") {
            // The shortest valid value has three characters, as in "C=.". The cast to unsigned
            // char is needed because isalpha and toupper are undefined for negative char values.
            if (value.size() < 3 || !std::isalpha(static_cast<unsigned char>(value[0])) ||
                value[1] != '=') {
                error = "--drive is X=DIR (a drive letter, '=', a folder), not '" + value + "'";
                return false;
            }
            // The letter becomes an index counted from A, in either case: "c=/work" stores "/work"
            // at index 2.
            int drive = std::toupper(static_cast<unsigned char>(value[0])) - 'A';
            options.drives[static_cast<std::size_t>(drive)] = value.substr(2);
        } else if (option == "--printer") {
            // The flag and the folder are separate, so --printer may be given twice, once for
            // each. A folder that is itself called lp has to be written "./lp".
            if (value == "lp")
                options.printer_lp = true;
            else
                options.printer_dir = value;
        } else if (option == "--demo") {
            static constexpr std::string_view DEMOS[] = {"fireworks0", "fireworks1", "finale",
                                                         "jingles", "tunes"};
            if (std::find(std::begin(DEMOS), std::end(DEMOS), value) == std::end(DEMOS)) {
                error = "--demo is fireworks0, fireworks1, finale, jingles or tunes, not '" +
                        value + "'";
                return false;
            }
            options.demo = value;
        } else if (option == "--keys") {
            // --keys and --keys-file fill the same string, so the later one replaces the earlier;
            // the scripts aren't joined.
            keys_script = value;
            keys_given = true;
        } else if (option == "--keys-file") {
            if (!read_whole_file(value, keys_script)) {
                error = "--keys-file: cannot read '" + value + "'";
                return false;
            }
            keys_given = true;
        } else if (option == "--disk") {
            options.disk = value;
        } else if (option == "--screenshots") {
            options.screenshots = value;
        } else if (option == "--screen-text") {
            options.screen_text = value;
        } else if (option == "--trace") {
            options.trace = value;
        } else if (option == "--wav") {
            options.wav = value;
        }
    }
    if (options.backend != Options::Backend::headless) {
        // Names the first such option in this order, not on the command line. keys_given is tested
        // instead of the script's text, so that an empty --keys is refused here too.
        const char* headless_only = keys_given                     ? "--keys"
                                    : !options.screenshots.empty() ? "--screenshots"
                                    : options.frames_ms != 0       ? "--frames"
                                    : !options.screen_text.empty() ? "--screen-text"
                                    : !options.wav.empty()         ? "--wav"
                                                                   : nullptr;
        if (headless_only != nullptr) {
            error = std::string(headless_only) +
                    " is for the headless backend (add --backend headless)";
            return false;
        }
    }
    if (options.frames_ms != 0 && options.screenshots.empty()) {
        error = "--frames needs --screenshots DIR to save them in";
        return false;
    }
    // Runs even when no script was given, with an empty text, and its result is the result of the
    // whole parse.
    return parse_key_script(keys_script, options.keys, error);
}

}  // namespace pc
