// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/options/options.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/host/reports_folder.h"
#include "platform/options/folder_check.h"
#include "support/scoped.h"
#include "support/temp_dir.h"

namespace {

// Runs command lines through pc::parse_options and compares the options, folders and error texts
// that come out with tables of expected values. The parse helper puts the program name in front
// and a null pointer at the end, so a table row holds only the words a user would type. Accepted
// lines are judged by a predicate or a resolved folder, refused ones by a part of the message.
// Folder checks need a successful parse first, since pc::check_folders works on the options it
// filled in. Tests that depend on HOME or the XDG variables set them before parsing.
bool parse(std::vector<std::string> words, pc::Options& options, std::string& error) {
    // The program name goes in before any pointer is taken: an insertion moves the strings and may
    // reallocate the vector, which would leave earlier pointers stale.
    words.insert(words.begin(), "quad-crusher");
    std::vector<char*> argv;
    // The pointers lead into the strings held by words, so words must stay unchanged until
    // parse_options returns. The loop variable is a reference; a copy would be gone before argv is
    // used.
    for (std::string& word : words)
        argv.push_back(word.data());
    // argv ends in a null pointer as main's does, but the count leaves it out: {"--scale", "5"}
    // gives a count of 3 and four pointers.
    argv.push_back(nullptr);
    return pc::parse_options(static_cast<int>(words.size()), argv.data(), options, error);
}

using qc_test::Environment;

// The drive rows show that the letter's case does not matter and that it becomes an index: b fills
// drives[1] and C fills drives[2]. A key script may begin with a dash, and "-5<Enter>" is three
// keys: the dash, the 5 and Enter.
TEST(Options, ValuesComeAsTheNextWordOrAfterAnEqualsSign) {
    struct Case {
        std::vector<std::string> words;
        // A predicate rather than an expected value, because the rows look at fields of different
        // types and some look at two at once.
        std::function<bool(const pc::Options&)> holds;
        // Shown when a row fails, since a predicate cannot say which option it looked at.
        const char* what;
    } cases[] = {
        {{"--scale=4"}, [](auto& o) { return o.scale == 4; }, "--scale=4"},
        {{"--scale", "5"}, [](auto& o) { return o.scale == 5; }, "--scale 5"},
        {{"-h"}, [](auto& o) { return o.help; }, "-h"},
        {{"--help"}, [](auto& o) { return o.help; }, "--help"},
        {{"--version"}, [](auto& o) { return o.version; }, "--version"},
        {{"--back=headless"},
         [](auto& o) { return o.backend == pc::Options::Backend::headless; },
         "a unique beginning of a name"},
        {{"--printer=--odd"},
         [](auto& o) { return o.printer_dir == "--odd"; },
         "after =, a value may begin with --"},
        {{"--printer", "lp"},
         [](auto& o) { return o.printer_lp && o.printer_dir == "reports"; },
         "lp keeps the reports folder"},
        {{},
         [](auto& o) { return o.printer_dir == "reports" && !o.from_desktop; },
         "reports in the current directory by default"},
        {{"--drive", "b=/x", "--drive=C=/y"},
         [](auto& o) { return o.drives[1] == "/x" && o.drives[2] == "/y"; },
         "--drive"},
        {{"--backend", "headless", "--keys="},
         [](auto& o) { return o.keys_given && o.keys.empty(); },
         "an empty key script"},
        {{"--backend", "headless", "--keys", "-5<Enter>"},
         [](auto& o) { return o.keys.size() == 3; },
         "a key script that begins with -"},
        {{"--backend", "headless", "--keys", "--x"},
         [](auto& o) { return o.keys.size() == 3; },
         "a key script that begins with -- but names no option"},
        {{"--fullscreen", "--seed=7"},
         [](auto& o) { return o.fullscreen && o.seed == 7u; },
         "a flag, then a value"},
        {{"--course=2027"},
         [](auto& o) { return o.course_seed == 2027u; },
         "the course of a seed, its name shortened as the page writes it"},
    };
    for (const Case& c : cases) {
        // Fresh options for each row, so that a value set by an earlier row cannot satisfy a later
        // one.
        pc::Options options;
        std::string error;
        EXPECT_TRUE(parse(c.words, options, error)) << c.what << ": " << error;
        EXPECT_TRUE(c.holds(options)) << c.what;
    }
}

// A folder typed with a leading ~ is in the home folder, after "=" too, where
// a shell leaves it as typed; with no $HOME, the passwd entry's home.
TEST(Options, AFolderThatBeginsWithATildeIsInTheHomeFolder) {
    const passwd* entry = getpwuid(getuid());
    ASSERT_NE(entry, nullptr);
    // Copied into a string because getpwuid returns a pointer to storage that a later lookup may
    // overwrite.
    const std::string passwd_home = entry->pw_dir;
    // Only a lone ~ or a ~/ at the very beginning stands for the home folder: "~bob/x" and "a~/x"
    // stay as typed. A HOME that is not an absolute path counts as none, so "relative" leads to
    // the passwd entry's home.
    const struct {
        const char* home;  // $HOME, or null for none
        std::vector<std::string> words;
        std::function<std::string(const pc::Options&)> folder;
        std::string expected;
    } cases[] = {
        {"/home/ann",
         {"--drive", "A=~/class-disk"},
         [](auto& o) { return o.drives[0]; },
         "/home/ann/class-disk"},
        {"/home/ann", {"--drive=b=~"}, [](auto& o) { return o.drives[1]; }, "/home/ann"},
        {"/home/ann", {"--disk=~/x"}, [](auto& o) { return o.disk; }, "/home/ann/x"},
        {"/home/ann",
         {"--printer=~/papers"},
         [](auto& o) { return o.printer_dir; },
         "/home/ann/papers"},
        {"/home/ann",
         {"--progress=~/places"},
         [](auto& o) { return o.progress_dir; },
         "/home/ann/places"},
        {"/home/ann", {"--disk", "~bob/x"}, [](auto& o) { return o.disk; }, "~bob/x"},
        {"/home/ann", {"--disk", "a~/x"}, [](auto& o) { return o.disk; }, "a~/x"},
        {nullptr,
         {"--drive", "C=~/class-disk"},
         [](auto& o) { return o.drives[2]; },
         passwd_home + "/class-disk"},
        {"relative", {"--disk", "~"}, [](auto& o) { return o.disk; }, passwd_home},
    };
    for (const auto& c : cases) {
        // HOME has to be settled before the parse, because the options already hold the resolved
        // folder when parse returns.
        Environment env;
        if (c.home != nullptr)
            env.set("HOME", c.home);
        else
            env.unset("HOME");
        pc::Options options;
        std::string error;
        EXPECT_TRUE(parse(c.words, options, error)) << c.words[0] << ": " << error;
        EXPECT_EQ(c.folder(options), c.expected) << c.words[0];
    }
}

// An option's name cannot serve as another option's value, so "--keys --trace=t" is refused, while
// "--keys --x" is accepted above because --x names no option. An empty value counts as missing for
// --disk and --trace. After a bare --, even "--scale=2" is a plain argument, and plain arguments
// are refused.
TEST(Options, AFaultIsNamedInTheMessage) {
    struct Case {
        std::vector<std::string> words;
        // Only a part of the message, sometimes cut in mid-phrase, so the wording around it can
        // change without touching the row.
        const char* message;
    } cases[] = {
        {{"--printer", "--backend", "headless"}, "--printer needs a value (--backend is an option"},
        {{"--disk", "-h"}, "--disk needs a value (-h is an option"},
        {{"--backend=headless", "--keys", "--trace=t"}, "--keys needs a value (--trace=t is an"},
        {{"--scale"}, "--scale needs a value"},
        {{"--disk="}, "--disk needs a value"},
        {{"--trace", ""}, "--trace needs a value"},
        {{"--help=yes"}, "--help takes no value, not '--help=yes'"},
        {{"--fullscreen=1"}, "--fullscreen takes no value"},
        {{"-x"}, "unknown option '-x'"},
        {{"--bogus=1"}, "unknown option '--bogus=1'"},
        {{"--s", "1"}, "'--s' could be --scale, --speak, --screenshots, --screen-text, --seed"},
        {{"stray"}, "unexpected argument 'stray'"},
        {{"--", "--scale=2"}, "unexpected argument '--scale=2'"},
        {{"--drive", "D=/tmp"}, "--drive is X=DIR (A, B or C"},
        {{"--drive", "A"}, "--drive is X=DIR"},
        {{"--drive", "A:/tmp"}, "--drive is X=DIR"},
        {{"--scale", "11"}, "--scale is a whole number 1..10, not '11'"},
        {{"--course-seed", "0"}, "--course-seed is a whole number 1..999999999999, not '0'"},
        {{"--course-seed=7", "--disk", "/x"}, "--disk and --course-seed both say what"},
        {{"--keys", "x", "--screen-text", "t"}, "--screen-text is for the headless backend"},
        {{"--backend=headless", "--frames=5"}, "--frames needs --screenshots"},
    };
    for (const Case& c : cases) {
        pc::Options options;
        std::string error;
        EXPECT_FALSE(parse(c.words, options, error)) << c.words[0];
        // A refusal that leaves the error empty fails here as well, since no row expects an empty
        // text.
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

// The folders are checked before the machine starts: a fault is one line, and
// status 2, rather than a note at a run's end or a chain of folders made.
TEST(Options, TheFoldersNamedAreThereOrCanBeMade) {
    qc_test::TempDir tmp;
    // A plain file, named below both as the folder itself and as the parent of one.
    tmp.write("a-file", "");
    // For --progress the last folder of the path may be missing but its parent may not: "places"
    // passes, while "/nonexistent/deep" does not. A --disk folder must be there already. With
    // --no-progress even /dev/null passes.
    const struct {
        std::vector<std::string> words;
        const char* message;  // null when the folders are right
    } cases[] = {
        {{"--progress", tmp / "places"}, nullptr},  // made when first written
        {{"--progress", tmp / "places/"}, nullptr},
        {{"--progress", tmp.path()}, nullptr},
        {{"--progress", "/dev/null", "--no-progress"}, nullptr},
        {{"--progress", "/dev/null"}, "--progress: '/dev/null' is not a folder"},
        {{"--progress=/dev/null/"}, "--progress: '/dev/null/' is not a folder"},
        {{"--progress", tmp / "a-file"}, "is not a folder"},
        {{"--progress", "/nonexistent/deep"},
         "--progress: there is no folder '/nonexistent' to keep places in"},
        {{"--progress", tmp / "a-file/places"}, "there is no folder"},
        {{"--disk", tmp / "none"}, "--disk: there is no folder"},
    };
    for (const auto& c : cases) {
        pc::Options options;
        std::string error;
        // These command lines must all parse, so that a fault found below comes from check_folders
        // and not from the parser.
        ASSERT_TRUE(parse(c.words, options, error)) << error;
        EXPECT_EQ(pc::check_folders(options, error), c.message == nullptr) << c.words.back();
        // A null message cannot be searched for, so the text is looked at only for rows that
        // expect a fault.
        if (c.message != nullptr) {
            EXPECT_NE(error.find(c.message), std::string::npos) << error;
        }
    }
}

// An unquoted value ends before the blank and the # that follow it, and an escaped quote inside a
// quoted value loses its backslash. Both $HOME and ${HOME} become the home folder passed in.
TEST(ReportsFolder, TheDocumentsFolderIsReadAsXdgUserDirReadsIt) {
    struct Case {
        const char* text;
        std::optional<std::string> folder;
    } cases[] = {
        {"XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n",
         "/home/ann/Documents"},
        {"# comment\n  XDG_DOCUMENTS_DIR=\"/srv/papers\"", "/srv/papers"},
        {"XDG_DOCUMENTS_DIR=\"$HOME/My \\\"Papers\\\"\"", "/home/ann/My \"Papers\""},
        {"XDG_DOCUMENTS_DIR=\"${HOME}/Dokumente\"", "/home/ann/Dokumente"},
        {"XDG_DOCUMENTS_DIR=$HOME/Docs # set by hand", "/home/ann/Docs"},
        {"XDG_DOCUMENTS_DIR=\"/a\"\nXDG_DOCUMENTS_DIR=\"/b\"", "/b"},  // the last one counts
        {"XDG_DOCUMENTS_DIR=\"Documents\"", std::nullopt},             // relative: none
        {"XDG_DOCUMENTS_DIR=\"\"", std::nullopt},
        {"#XDG_DOCUMENTS_DIR=\"/x\"", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pc::documents_in_user_dirs(c.text, "/home/ann"), c.folder) << c.text;
}

TEST(ReportsFolder, FromTheDesktopReportsGoToTheDocumentsFolderOrHome) {
    qc_test::TempDir tmp;
    Environment env;
    // HOME and the two XDG variables are settled first, so that the settings of the account
    // running the test cannot lead the lookup out of tmp.
    env.set("HOME", tmp.path());
    env.unset("XDG_CONFIG_HOME");
    env.unset("XDG_DOCUMENTS_DIR");
    // The same object goes through three parses. Their expected folders all differ, so a
    // printer_dir left over from an earlier parse would show.
    pc::Options options;
    std::string error;

    // No user-dirs.dirs: the home folder.
    ASSERT_TRUE(parse({"--from-desktop"}, options, error)) << error;
    EXPECT_EQ(options.printer_dir, tmp / "QUAD-CRUSHER reports");

    // A documents folder named but missing: still the home folder.
    tmp.write(".config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n");
    // documents_folder gives the bare folder; the "QUAD-CRUSHER reports" part is added when the
    // options are parsed.
    EXPECT_EQ(pc::documents_folder(), tmp.path());

    // Nothing but this folder has changed since the last check, so it alone moves the answer from
    // the home folder to Papers.
    std::filesystem::create_directory(tmp / "Papers");
    ASSERT_TRUE(parse({"--from-desktop", "--printer", "lp"}, options, error)) << error;
    // The value lp names no folder, so the one chosen by --from-desktop still holds.
    EXPECT_EQ(options.printer_dir, tmp / "Papers/QUAD-CRUSHER reports");
    EXPECT_TRUE(options.printer_lp);

    // A folder given on the command line wins.
    ASSERT_TRUE(parse({"--printer", "mine", "--from-desktop"}, options, error)) << error;
    // --from-desktop comes last here, so the order of the two options does not decide.
    EXPECT_EQ(options.printer_dir, "mine");

    // XDG_CONFIG_HOME moves the file.
    tmp.write("cfg/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME\"\n");
    // The file under .config still names Papers, which now exists, so reading the old file would
    // give tmp/Papers instead of tmp.
    env.set("XDG_CONFIG_HOME", tmp / "cfg");
    EXPECT_EQ(pc::documents_folder(), tmp.path());
}

}  // namespace
