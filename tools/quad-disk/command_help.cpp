// SPDX-License-Identifier: GPL-3.0-or-later
#include "quad-disk/command_help.h"

#include <ostream>

#include "platform/host/data_folder.h"

namespace quad_disk {

// Holds the texts that quad-disk prints about its own use, and the report of a wrong command line.
// usage is put together at run time because it names the folder of the documents, which doc_folder
// looks for beside the program: a program in /usr/bin gives /usr/share/doc/quad-crusher. When that
// is no folder, or the program's path has no parent to build on, as with /bin, the folder set at
// build time is named instead. The help of each command is a fixed text, and usage_error points
// the user to it.
std::string doc_folder() {
    const std::string program = pc::program_folder();
    const std::size_t slash = program.rfind('/');
    if (slash != std::string::npos && slash > 0) {
        const std::string installed = program.substr(0, slash) + "/share/doc/quad-crusher";
        if (pc::is_folder(installed))
            return installed;
    }
    return QC_DOC_FOLDER;
}

// The literals up to the first plus sign are joined by the compiler, and doc_folder's result makes
// the rest a std::string. The columns are lined up by hand with spaces, so a new command needs its
// own line here, besides a help text below.
std::string usage() {
    return "usage: quad-disk COMMAND ...\n"
           "Makes and checks the record files of a QUAD-CRUSHER data disk, and sums up a\n"
           "class's scores.\n"
           "\n"
           "  build SOURCE... -o DIR   compile .qd sources into record files in DIR\n"
           "  dump FILE [--kind KIND]  write a record file back as source\n"
           "  check DIR|FILE...        check record files, whole disks or .qd sources\n"
           "  new NAME [--kind KIND]   write NAME.qd, a commented source to start from\n"
           "  scores [--html FILE] PATH...\n"
           "                           sum up the scores.csv files of a class\n"
           "  generate [--seed N] [--topics LIST] -o DIR\n"
           "                           write a new course disk, checked, drawn from seed N\n"
           "  --version                the tool's version\n"
           "\n"
           "KIND is problems, steps, examples or list. 'quad-disk COMMAND --help' says more;\n"
           "the source is described in " +
           doc_folder() +
           "/source-format.md\n"
           "(docs/source-format.md in the repository).\n";
}

// A const array at namespace scope is private to its source file unless an earlier declaration
// makes it extern, so the header must stay included for other files to link to these texts. Each
// literal ends its own line with \n, since the compiler joins them with nothing between.
const char BUILD_HELP[] =
    "usage: quad-disk build SOURCE... -o DIR\n"
    "Compiles every file of the .qd sources into DIR (made if missing), and checks\n"
    "them as check does, with the files already in DIR. Nothing is written while a\n"
    "source or the disk holds an error; errors are given as file:line:column. Each\n"
    "file is written anew and renamed into place: a link in DIR is replaced.\n";

// The default kinds are only described here, not chosen: a change to how a name decides the kind
// must be made in this text too.
const char DUMP_HELP[] =
    "usage: quad-disk dump FILE [--kind KIND]\n"
    "Writes the record file FILE as source on standard output; building that source\n"
    "gives back the same bytes. KIND chooses the labels (default: from the name:\n"
    "FILEFILE is a list, tNAME steps and eNAME examples, anything else problems).\n";

// The two ways of naming a place are those of Checker::where: a path with a line for a file built
// from a source, and record and line numbers for one that was not. Files that are there just for
// context are those with checked set to false, which check_disk passes over.
const char CHECK_HELP[] =
    "usage: quad-disk check DIR|FILE...\n"
    "Checks the layout of record files and every rule the program relies on: the\n"
    "lines of problems, the study files, the teacher's FILEFILE and the files it\n"
    "names. A DIR is checked as a whole disk, which the tutor must be able to use;\n"
    "a FILE with the others of its folder beside it (messages name its records);\n"
    ".qd sources are compiled first and checked together, with their lines in the\n"
    "messages. Exit status 1 when there is any error.\n";

// The default kind here differs from dump's: a name such as tNAME or eNAME gives problems unless
// --kind says otherwise.
const char NEW_HELP[] =
    "usage: quad-disk new NAME [--kind KIND]\n"
    "Writes NAME.qd, a commented source for the record file NAME to start from\n"
    "(KIND default: list for FILEFILE, else problems). A list names the problem\n"
    "files whose sources lie beside it. An existing file is kept.\n";

// The empty line sets the option apart from the description. Lines that carry on an option's text
// are indented to its column, as in the text of generate.
const char SCORES_HELP[] =
    "usage: quad-disk scores [--html FILE] PATH...\n"
    "Sums up the scores.csv files that the tutor keeps beside its reports: every\n"
    "scores.csv in the folders given and the folders within them (a lab's shared\n"
    "reports folder, or a folder a student), and every file given by its own path.\n"
    "For each file or topic it prints a table with a line a student: the runs, the\n"
    "best and the last percentage, the date of the last run and the problems missed\n"
    "most often, under the class's medians. A student is the name typed, capitals\n"
    "aside; the last run is the last line of the last file that holds one. Runs with\n"
    "no problem attempted are left out; a line that is not a run is named\n"
    "(file:line) and skipped. Exit status 1 when a path or a file cannot be read.\n"
    "\n"
    "  --html FILE  write the summary as one web page instead: the same tables and a\n"
    "               chart a topic of each student's best and last result beside the\n"
    "               class's medians; it needs no network and prints on A4\n";

// The promise of the same bytes for the same seed is one that users build on: a change to what a
// seed draws changes the sets they make again.
const char GENERATE_HELP[] =
    "usage: quad-disk generate [--seed N] [--topics LIST] -o DIR\n"
    "Writes into DIR a whole data disk of the built-in course with problems of its\n"
    "own: for every topic its Solve It and Build Your Skill problems and its study\n"
    "files, drawn from the seed N. The same seed always gives the same disk, byte\n"
    "for byte, so a set can be made again; without --seed a seed is chosen and\n"
    "said. Seed 1 is the bundled course. Give each class or student a seed of its\n"
    "own, and the answers of one set are no use in another.\n"
    "  --topics LIST  only these topics drawn anew (the others are the bundled\n"
    "                 course's): file names or numbers, as FAC.POL,FIRST.FAC or 13,19\n"
    "Every answer, hint and worked step is worked out again before anything is\n"
    "written. DIR (made if missing) may hold nothing but the files a course disk\n"
    "has; nothing is written on any error. Run the tutor on the disk with\n"
    "'quad-crusher --disk DIR', or on the course of a seed, made at its start,\n"
    "with 'quad-crusher --course-seed N'.\n";

// The command must be a name that quad-disk knows, because it also goes into the suggested --help
// line. With "dump" and "no file given" the first line reads "quad-disk dump: no file given".
int usage_error(std::ostream& err, const std::string& command, const std::string& fault) {
    err << "quad-disk " << command << ": " << fault << "\nTry 'quad-disk " << command
        << " --help'.\n";
    // Handed back rather than exited with, so that a caller can return it as the exit status. It
    // differs from the 1 that check and scores give for errors in what they read.
    return 2;
}

}  // namespace quad_disk
