// SPDX-License-Identifier: GPL-3.0-or-later
// The text of --help, which the manual pages are made from as well: every
// option, how values are given, and the exit statuses.
#include "platform/options/usage_text.h"

#include <string>

namespace pc {
namespace {

// The text breaks off right after the --seed line, with no line feed, so that usage_text can add
// the default to that same line. As a raw string it shows backslashes and quotes as they stand.
// The ranges and names given here are written out by hand: the 1..10 of --scale, the drives A to C
// and the demo names must be changed together with the checks in Parsing::take.
constexpr const char* USAGE_TO_SEED = R"(usage: quad-crusher [options]
  --backend sdl|headless   a window (default) or no display
  --scale N                window size N x 320 x 240 (1..10, default 3)
  --fullscreen             start in full screen (Alt-Enter toggles)
  --disk DIR               the folder that \ stands for (default: the bundled disk)
  --course-seed N          run on the course of seed N in place of the bundled disk: the
                           course quad-disk generate --seed N makes, made at start
  --drive X=DIR            the folder that drive X: stands for, X being A, B or C
                           (repeatable; default: the current directory)
  --printer DIR|lp         where printed reports go (default ./reports); lp also prints them
  --from-desktop           started from a desktop menu: reports go by default to
                           "QUAD-CRUSHER reports" in the documents folder (or the home folder)
  --speak                  in the window, say the screen's text through speech-dispatcher
  --progress DIR           keep each student's place in DIR, a file a student (default in
                           the window: $XDG_STATE_HOME/quad-crusher, else
                           ~/.local/state/quad-crusher; headless: none); delete a
                           student's file there to forget them
  --no-progress            keep no places: every sitting starts afresh
  --keys SCRIPT            the keys to type, e.g. "Ann<Enter><wait:500><shot:menu>"; in the
                           window, typed at the same times as headless, then yours
  --keys-file FILE         the same, read from a file
  --screenshots DIR        headless: save <shot:NAME> screens and final.png there
  --frames MS              headless: also save a screen every MS of virtual time while it
                           changes, named by that time in milliseconds (t000012300.png)
  --screen-text FILE       headless: append the text found on each saved screen
  --trace FILE             JSON lines of key reads, sounds, screens, screenshots and exit
  --wav FILE               the speaker's output as a 48 kHz WAV; in the window, what the
                           sound device was handed, in the order it played
  --demo NAME              play fireworks0, fireworks1, finale, jingles or tunes and exit
  --seed N                 start the random generator at N)";
// The line feed right after the opening parenthesis ends the --seed line, whether or not a default
// was added to it; without it -h would run on in that line. The text ends with a line feed of its
// own.
constexpr const char* USAGE_FROM_SEED = R"(
  -h, --help               this text
  --version                the program's version
A value follows its option as the next word or after '=' (--scale=4). A DIR that begins
with ~ is in the home folder (--drive A=~/class-disk).
Every run that attempted a problem adds its line to scores.csv in the reports folder,
printed or not (its last column says which).
Exit status: 0 after the farewell, 1 on a failure, 2 for bad options, 3 when the headless
key script runs out while the program waits for a key.
)";

}  // namespace

// Joins the two halves around the optional default. With a start_seed of 7 the --seed line ends
// "start the random generator at N instead of 7"; with none it ends at N.
std::string usage_text(std::optional<std::uint32_t> start_seed) {
    std::string text = USAGE_TO_SEED;
    // Tests whether a seed is present, not its value, so a start_seed of 0 is named too.
    if (start_seed)
        text += " instead of " + std::to_string(*start_seed);
    return text + USAGE_FROM_SEED;
}

}  // namespace pc
