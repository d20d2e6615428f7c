// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/options/options.h"

#include <getopt.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>

#include "platform/host/data_folder.h"
#include "platform/host/home_folder.h"
#include "platform/options/options_check.h"

namespace pc {
namespace {

// Every option's getopt value; the short ones are their letter.
enum Id : int {
    HELP = 'h',
    // Starting at 256 keeps these values clear of every character getopt_long can return: the
    // letter h, '?' and ':'. The rest count up from here (SCALE is 257), and parse_options relies
    // on it when it takes any optopt of at least BACKEND for a long option.
    BACKEND = 256,
    SCALE,
    FULLSCREEN,
    DISK,
    DRIVE,
    PRINTER,
    FROM_DESKTOP,
    SPEAK,
    KEYS,
    KEYS_FILE,
    SCREENSHOTS,
    FRAMES,
    SCREEN_TEXT,
    TRACE,
    WAV,
    DEMO,
    SEED,
    COURSE_SEED,
    PROGRESS,
    NO_PROGRESS,
    VERSION,
};

// The null flag in each row makes getopt_long return the row's Id. The last row of nulls ends the
// table for getopt_long, but the range loops below visit it too, hence their test for a null name.
// A new option needs an Id, a row here and a case in Parsing::take.
constexpr option LONG_OPTIONS[] = {
    {"backend", required_argument, nullptr, BACKEND},
    {"scale", required_argument, nullptr, SCALE},
    {"fullscreen", no_argument, nullptr, FULLSCREEN},
    {"disk", required_argument, nullptr, DISK},
    {"drive", required_argument, nullptr, DRIVE},
    {"printer", required_argument, nullptr, PRINTER},
    {"from-desktop", no_argument, nullptr, FROM_DESKTOP},
    {"speak", no_argument, nullptr, SPEAK},
    {"keys", required_argument, nullptr, KEYS},
    {"keys-file", required_argument, nullptr, KEYS_FILE},
    {"screenshots", required_argument, nullptr, SCREENSHOTS},
    {"frames", required_argument, nullptr, FRAMES},
    {"screen-text", required_argument, nullptr, SCREEN_TEXT},
    {"trace", required_argument, nullptr, TRACE},
    {"wav", required_argument, nullptr, WAV},
    {"demo", required_argument, nullptr, DEMO},
    {"seed", required_argument, nullptr, SEED},
    {"course-seed", required_argument, nullptr, COURSE_SEED},
    {"progress", required_argument, nullptr, PROGRESS},
    {"no-progress", no_argument, nullptr, NO_PROGRESS},
    {"help", no_argument, nullptr, HELP},
    {"version", no_argument, nullptr, VERSION},
    {nullptr, 0, nullptr, 0},
};

// "+": options end at the first word that is none (a stray word is refused
// rather than moved about); ":": a missing value is told apart from an unknown option.
constexpr const char* SHORT_OPTIONS = "+:h";

// The option's name as a person types it.
std::string name_of(int id) {
    for (const option& o : LONG_OPTIONS)
        if (o.name != nullptr && o.val == id)
            return std::string("--") + o.name;
    // Reached only for an id that has no row in the table.
    return "option";
}

// The long options a typed word could stand for (getopt takes any unique beginning).
std::string candidates(std::string_view word) {
    // Cuts a value off first, so "--s=4" is looked up as "--s"; with no '=' the whole word stays.
    word = word.substr(0, word.find('='));
    // At least one letter must follow the dashes: a bare "--" would be the beginning of every
    // name.
    if (word.size() < 3 || word.substr(0, 2) != "--")
        return {};
    std::string names;
    int count = 0;
    for (const option& o : LONG_OPTIONS) {
        // Compares only as many letters as were typed: "--scr" finds both screenshots and
        // screen-text, and gives "--screenshots, --screen-text".
        if (o.name != nullptr &&
            std::string_view(o.name).substr(0, word.size() - 2) == word.substr(2)) {
            names += (count++ == 0 ? "--" : ", --") + std::string(o.name);
        }
    }
    // A single match is no ambiguity, so it gives the empty string as no match does, and
    // parse_options then reports an unknown option.
    return count > 1 ? names : std::string();
}

// getopt takes the next word as the value even when it is an option itself:
// "--printer --backend headless" would print into a folder named --backend.
// Only the options' own names count, so that a key script may begin with "--".
bool is_option_name(std::string_view word) {
    if (word == "-h")
        return true;
    if (word.substr(0, 2) != "--")
        return false;
    // Keeps what lies between the dashes and any '='. In "--scale=4" the '=' is at 7, so 5 letters
    // are kept: "scale".
    word =
        word.substr(2, word.find('=') == std::string_view::npos ? word.npos : word.find('=') - 2);
    // Only a full name counts here, although getopt_long would accept a shortened one: "--sca"
    // passes as a value.
    for (const option& o : LONG_OPTIONS)
        if (o.name != nullptr && word == o.name)
            return true;
    return false;
}

// long long: long has only 32 bits in the web build, too few for a seed.
bool parse_number(std::string_view text, long long low, long long high, long long& value) {
    // from_chars skips no blanks, takes no plus sign and stops at the first character that is no
    // digit, so the test of end refuses "4x". A number too big for long long comes back as an
    // error in ec. The caller may use value only when the result is true.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size() && value >= low &&
           value <= high;
}

// What one run of parse_options carries from option to option. It refers to the caller's options
// and error, so it must not outlive that call.
struct Parsing {
    Options& options;
    std::string& error;
    // Held as text until the loop is over, then parsed once by parse_options.
    std::string keys_script;
    // options.disk is filled with the default before the loop, so its content can't tell whether
    // --disk was typed.
    bool disk_given = false;

    // Always false, so that a fault can be set and returned in one statement. The message comes by
    // value, so it may be built from error itself, as --keys-file does.
    bool fail(std::string message) {
        error = std::move(message);
        return false;
    }

    bool take(int id, const std::string& value);
};

// Stores one option that getopt_long has recognised. Most cases simply assign, so the later of two
// equal options wins, while --drive fills one slot per letter. Limits that concern a single value
// are checked here; those between options wait until the loop has ended.
bool Parsing::take(int id, const std::string& value) {
    long long number = 0;
    switch (id) {
        case HELP:
            options.help = true;
            return true;
        case VERSION:
            options.version = true;
            return true;
        case FULLSCREEN:
            options.fullscreen = true;
            return true;
        case FROM_DESKTOP:
            options.from_desktop = true;
            return true;
        case SPEAK:
            options.speak = true;
            return true;
        case NO_PROGRESS:
            options.no_progress = true;
            return true;
        case PROGRESS:
            options.progress_dir = expand_home(value);
            return true;
        case BACKEND:
            if (value == "sdl")
                options.backend = Options::Backend::sdl;
            else if (value == "headless")
                options.backend = Options::Backend::headless;
            else
                return fail("--backend is sdl or headless, not '" + value + "'");
            return true;
        case SCALE:
            if (!parse_number(value, 1, 10, number))
                return fail("--scale is a whole number 1..10, not '" + value + "'");
            options.scale = static_cast<int>(number);
            return true;
        case FRAMES:
            // Starts at 1 because a frames_ms of 0 means no frames; the upper end is one hour,
            // which fits a 32-bit long.
            if (!parse_number(value, 1, 3'600'000, number))
                return fail("--frames is a number of milliseconds 1..3600000, not '" + value + "'");
            options.frames_ms = number;
            return true;
        case SEED:
            // The upper end is the largest 32-bit unsigned number, so the cast below loses
            // nothing.
            if (!parse_number(value, 0, 4'294'967'295LL, number))
                return fail("--seed is a whole number 0..4294967295, not '" + value + "'");
            options.seed = static_cast<std::uint32_t>(number);
            return true;
        case COURSE_SEED:
            // Seeds start at 1, since 0 is what course_seed() gives for the bundled course.
            if (!parse_number(value, 1, static_cast<long long>(MAX_COURSE_SEED), number))
                return fail("--course-seed is a whole number 1.." +
                            std::to_string(MAX_COURSE_SEED) + ", not '" + value + "'");
            options.course_seed = static_cast<std::uint64_t>(number);
            return true;
        case DRIVE: {
            // The start-up dialog asks only for these drives.
            const int letter =
                value.size() < 3 ? 0 : std::toupper(static_cast<unsigned char>(value[0]));
            // A value too short to hold a letter, '=' and a folder has letter 0 and fails the
            // first test, before value[1] is read. "A=" is refused, and "b=work" puts "work" in
            // slot 1.
            if (letter < 'A' || letter > 'C' || value[1] != '=')
                return fail("--drive is X=DIR (A, B or C, '=', a folder), not '" + value + "'");
            options.drives[static_cast<std::size_t>(letter - 'A')] = expand_home(value.substr(2));
            return true;
        }
        case PRINTER:
            // lp leaves printer_dir alone, so "--printer lp --printer out" both prints and keeps
            // the reports in out.
            if (value == "lp")
                options.printer_lp = true;
            else
                options.printer_dir = expand_home(value);
            return true;
        case DEMO: {
            static constexpr std::string_view DEMOS[] = {"fireworks0", "fireworks1", "finale",
                                                         "jingles", "tunes"};
            if (std::find(std::begin(DEMOS), std::end(DEMOS), value) == std::end(DEMOS))
                return fail("--demo is fireworks0, fireworks1, finale, jingles or tunes, not '" +
                            value + "'");
            options.demo = value;
            return true;
        }
        case KEYS:
            keys_script = value;
            // Tells an empty script from none at all: --keys is the one option that may have an
            // empty value.
            options.keys_given = true;
            return true;
        case KEYS_FILE:
            // read_key_file leaves its reason in error, and the option's name is put before it.
            if (!read_key_file(value, keys_script, error))
                return fail("--keys-file: " + error);
            options.keys_given = true;
            return true;
        case DISK:
            options.disk = expand_home(value);
            disk_given = true;
            return true;
        case SCREENSHOTS:
            options.screenshots = value;
            return true;
        case SCREEN_TEXT:
            options.screen_text = value;
            return true;
        case TRACE:
            options.trace = value;
            return true;
        case WAV:
            options.wav = value;
            return true;
    }
    // Reached only when an Id has no case above.
    return fail("unknown option");
}

}  // namespace

// Reads the words in order and stops at the first fault, leaving in options whatever was stored
// before it. --help doesn't end the scan: a bad option after it still returns false, with
// options.help already set.
bool parse_options(int argc, char** argv, Options& options, std::string& error) {
    options = Options{};
    options.disk = data_folder() + "/disk";
    Parsing parsing{options, error, {}};
    optind = 0;  // a fresh scan each time (the tests and the fuzzer parse many)
    opterr = 0;  // the messages below name the option instead
    for (;;) {
        // The index of the word about to be read; an optind of 0 stands for 1, as argv[0] is the
        // program's name. How far optind then moves shows how a value was given: from 1, "--scale
        // 4" takes it to 3 and "--scale=4" to 2.
        const int before = optind == 0 ? 1 : optind;
        const int id = getopt_long(argc, argv, SHORT_OPTIONS, LONG_OPTIONS, nullptr);
        if (id == -1)
            break;
        const std::string word = before < argc ? argv[before] : "";
        // On ':' and '?' getopt_long leaves the option concerned in optopt, not in id.
        if (id == ':')
            return parsing.fail(name_of(optopt) + " needs a value");
        if (id == '?') {
            // A known option given a value it does not take, or an unknown letter.
            if (optopt >= BACKEND || (optopt == HELP && word.substr(0, 2) == "--"))
                return parsing.fail(name_of(optopt) + " takes no value, not '" + word + "'");
            // An unknown letter is left in optopt, whereas a long word that is unknown or
            // ambiguous leaves 0 there and goes on to candidates.
            if (optopt != 0)
                return parsing.fail("unknown option '-" +
                                    std::string(1, static_cast<char>(optopt)) + "'");
            const std::string names = candidates(word);
            if (!names.empty())
                return parsing.fail("'" + word + "' could be " + names);
            return parsing.fail("unknown option '" + word + "'");
        }
        const std::string value = optarg != nullptr ? optarg : "";
        // A value of its own word that is an option: the value was left out.
        if (optarg != nullptr && optind == before + 2 && is_option_name(value))
            return parsing.fail(name_of(id) + " needs a value (" + value + " is an option; write " +
                                name_of(id) + "=" + value + " if it is the value)");
        // Catches "--scale=" and an empty quoted word.
        if (optarg != nullptr && value.empty() && id != KEYS)
            return parsing.fail(name_of(id) + " needs a value");
        if (!parsing.take(id, value))
            return false;
    }
    // Whatever stands after the first word that is no option, or after a bare "--", is left from
    // optind on.
    if (optind < argc)
        return parsing.fail("unexpected argument '" + std::string(argv[optind]) + "'");
    if (parsing.disk_given && options.course_seed)
        return parsing.fail("--disk and --course-seed both say what \\ holds; give one");
    // The key script goes first, and && keeps its message from being overwritten by check_options.
    return parse_key_script(parsing.keys_script, options.keys, error) &&
           check_options(options, error);
}

}  // namespace pc
