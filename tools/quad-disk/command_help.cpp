// SPDX-License-Identifier: GPL-3.0-or-later
#include "quad-disk/command_help.h"

namespace quad_disk {

const char USAGE[] =
    "usage: quad-disk COMMAND ...\n"
    "Makes and checks the record files of a QUAD-CRUSHER data disk.\n"
    "\n"
    "  build SOURCE... -o DIR   compile .qd sources into record files in DIR\n"
    "  dump FILE [--kind KIND]  write a record file back as source\n"
    "  check DIR|FILE...        check record files, whole disks or .qd sources\n"
    "  new NAME [--kind KIND]   write NAME.qd, a commented source to start from\n"
    "  --version                the tool's version\n"
    "\n"
    "KIND is problems, steps, examples or list. 'quad-disk COMMAND --help' says more;\n"
    "the source is described in " QC_DOC_FOLDER
    "/source-format.md\n"
    "(docs/source-format.md in the repository).\n";

const char BUILD_HELP[] =
    "usage: quad-disk build SOURCE... -o DIR\n"
    "Compiles every file of the .qd sources into DIR (made if missing), and checks\n"
    "them as check does, with the files already in DIR. Nothing is written while a\n"
    "source or the disk holds an error; errors are given as file:line:column. Each\n"
    "file is written anew and renamed into place: a link in DIR is replaced.\n";

const char DUMP_HELP[] =
    "usage: quad-disk dump FILE [--kind KIND]\n"
    "Writes the record file FILE as source on standard output; building that source\n"
    "gives back the same bytes. KIND chooses the labels (default: from the name:\n"
    "FILEFILE is a list, tNAME steps and eNAME examples, anything else problems).\n";

const char CHECK_HELP[] =
    "usage: quad-disk check DIR|FILE...\n"
    "Checks the layout of record files and every rule the program relies on: the\n"
    "lines of problems, the study files, the teacher's FILEFILE and the files it\n"
    "names. A DIR is checked as a whole disk, which the tutor must be able to use;\n"
    "a FILE with the others of its folder beside it (messages name its records);\n"
    ".qd sources are compiled first and checked together, with their lines in the\n"
    "messages. Exit status 1 when there is any error.\n";

const char NEW_HELP[] =
    "usage: quad-disk new NAME [--kind KIND]\n"
    "Writes NAME.qd, a commented source for the record file NAME to start from\n"
    "(KIND default: list for FILEFILE, else problems). A list names the problem\n"
    "files whose sources lie beside it. An existing file is kept.\n";

}  // namespace quad_disk
