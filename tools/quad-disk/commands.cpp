// SPDX-License-Identifier: GPL-3.0-or-later
#include "quad-disk/commands.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <ostream>

#include "data/file_list.h"
#include "quad-disk/checker.h"
#include "quad-disk/command_help.h"
#include "quad-disk/disk_io.h"
#include "quad-disk/disk_load.h"
#include "quad-disk/generate.h"
#include "quad-disk/messages.h"
#include "quad-disk/score_command.h"
#include "quad-disk/source.h"

namespace quad_disk {

namespace fs = std::filesystem;

namespace {

// Runs quad-disk's commands: run_command finds the command by the first argument, hands it the
// rest and returns its exit status. build and check gather files into Disk objects, let compile,
// load_folder, check_disk and check_folder add to one list of messages, and print that list in
// file order near the end. In both of them errors give status 1, while warnings alone leave it at
// 0. dump and new_source work on one file, whose kind comes from its name unless --kind says
// otherwise.
bool wants_help(const std::vector<std::string>& args) {
    for (const std::string& a : args) {
        if (a == "--help" || a == "-h") {
            return true;
        }
    }
    return false;
}

// The messages in the order of the files and lines they name, so that a teacher
// goes down a file once; those of one place keep the order they were found in.
void print(std::ostream& err, std::vector<Message> messages) {
    // The list is this function's own copy, so sorting it leaves the caller's list as it was,
    // still there to be counted.
    std::stable_sort(messages.begin(), messages.end(), [](const Message& a, const Message& b) {
        return reads_before(a.where, b.where);
    });
    for (const Message& m : messages) {
        err << format_message(m) << "\n";
    }
}

// Errors and warnings share one list, so its size says nothing of failure; two warnings and no
// error count 0 here.
int errors(const std::vector<Message>& messages) {
    return static_cast<int>(
        std::count_if(messages.begin(), messages.end(), [](const Message& m) { return m.error; }));
}

// Nothing is written until the sources compile and the disk they would make has no error. Warnings
// are printed and the build goes on.
int build(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::vector<std::string> sources;
    std::string dir;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // An -o that comes last has no folder after it and is taken for a source; with no earlier
        // -o, dir stays empty and the command is refused below.
        if (args[i] == "-o" && i + 1 < args.size()) {
            dir = args[++i];
        } else {
            sources.push_back(args[i]);
        }
    }
    if (dir.empty() || sources.empty()) {
        return usage_error(err, "build", dir.empty() ? "no -o DIR" : "no SOURCE");
    }
    std::vector<SourceFile> files;
    std::vector<Message> messages;
    if (!compile(sources, files, messages)) {
        print(err, messages);
        return 1;
    }
    // The disk as it will be: the new files, and those of the folder they join.
    Disk disk;
    // source_file keeps the address of each source, so files must not grow or shrink while disk is
    // in use.
    for (const SourceFile& s : files) {
        disk.files.push_back(source_file(s));
    }
    Disk folder;
    // A folder that does not exist yet is no fault: the disk is then the new files alone, and
    // write_files makes the folder.
    if (fs::is_directory(dir)) {
        load_folder(dir, folder, false, messages);
    }
    for (const DiskFile& f : folder.files) {
        // An old file whose name is made anew is left out, as it will be replaced. With A and B in
        // the folder and sources that make B and C, the disk is the new B and C, then the old A.
        if (std::none_of(files.begin(), files.end(),
                         [&](const SourceFile& s) { return s.name == f.name; })) {
            disk.files.push_back(f);
        }
    }
    check_disk(disk, messages);
    // This looks at the joined disk, so a FILEFILE already in the folder counts even when the
    // sources make none.
    check_folder(dir, disk, messages);
    print(err, messages);
    if (errors(messages) > 0) {
        return 1;
    }
    std::vector<OutputFile> output;
    for (const SourceFile& f : files) {
        output.push_back({f.name, ""});
        std::string fault;
        write_record_file(f.file, output.back().bytes, fault);  // compile laid each out
    }
    std::string where;
    std::string fault;
    if (!write_files(dir, output, where, fault)) {
        err << where << ": error: " << fault << "\n";
        return 1;
    }
    out << "wrote " << files.size() << (files.size() == 1 ? " file" : " files") << " to " << dir
        << "\n";
    return 0;
}

constexpr const char* KIND_FAULT = "--kind takes problems, steps, examples or list";

// A kind from --kind, or the one the name suggests; false when --kind names none.
bool kind_option(const std::vector<std::string>& args, const std::string& name, Kind& kind) {
    // The guess comes first, so that it stands when no --kind is given.
    kind = guess_kind(name);
    for (std::size_t i = 0; i < args.size(); ++i) {
        // The size is tested before the value is read, so a --kind at the very end fails instead
        // of reading past the arguments. Every --kind is parsed, so a single bad one fails the
        // command.
        if (args[i] == "--kind" && (i + 1 == args.size() || !parse_kind(args[i + 1], kind))) {
            return false;
        }
    }
    return true;
}

// Passes over --kind and its value: "--kind list FILEFILE" gives FILEFILE. An empty string means
// that there is no operand.
std::string first_operand(const std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--kind") {
            ++i;
        } else {
            return args[i];
        }
    }
    return "";
}

int dump(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string path = first_operand(args);
    Kind kind;
    if (path.empty()) {
        return usage_error(err, "dump", "no FILE");
    }
    std::string name = fs::path(path).filename().string();
    if (!kind_option(args, name, kind)) {
        return usage_error(err, "dump", KIND_FAULT);
    }
    std::string bytes;
    RecordFile file;
    std::string error;
    // The bytes are parsed only if they could be read, and error holds the reason of whichever
    // step failed. Nothing has gone to out by then, so a failed dump prints no half source.
    if (!read_record_bytes(path, bytes, error) || !parse_record_file(bytes, file, error)) {
        err << path << ": error: " << error << "\n";
        return 1;
    }
    out << write_source(name, kind, file);
    return 0;
}

// Sorts the arguments into folders, sources and single files, makes disks of them and checks those
// last. A bad argument adds a message and does not keep the others from being checked.
int check(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        return usage_error(err, "check", "no DIR or FILE");
    }
    std::vector<Message> messages;
    std::vector<std::string> sources;
    // Grouping by folder loads each folder once: "d/A d/B" becomes one disk of d with both names
    // marked.
    std::map<fs::path, std::vector<std::string>> singles;  // folder: the files named in it
    std::vector<Disk> disks;
    std::vector<std::string> folders;  // of each disk checked whole, else empty
    for (const std::string& arg : args) {
        fs::path p(arg);
        std::error_code fault;
        // Folders are tested before the extension, so a folder whose name ends in .qd is still
        // checked as a disk. The error code keeps a path that cannot be examined from throwing.
        if (fs::is_directory(p, fault)) {
            disks.emplace_back();
            folders.push_back(arg);
            load_folder(p, disks.back(), true, messages);
        } else if (p.extension() == ".qd") {
            sources.push_back(arg);
        } else if (fs::is_regular_file(p, fault)) {
            singles[p.parent_path()].push_back(p.filename().string());
        } else if (fs::exists(fs::symlink_status(p, fault))) {
            // Something stands here that is no regular file, such as a FIFO or a link that leads
            // nowhere. Loading it is a way to get the reason it cannot be read.
            messages.push_back({arg, true, load_record_file(p).layout_error});
        } else {
            messages.push_back({arg, true, "no such file or folder"});
        }
    }
    for (const auto& [dir, names] : singles) {
        disks.emplace_back();
        // folders must grow in step with disks, since both are read by the same index. The empty
        // name keeps check_folder off a disk that was not named as a whole.
        folders.emplace_back();
        // The whole folder is loaded, so that the named files are seen among their neighbours; the
        // loop below marks only the named ones as checked. A bare file name has an empty parent,
        // which means the current folder.
        load_folder(dir.empty() ? fs::path(".") : dir, disks.back(), false, messages);
        for (DiskFile& f : disks.back().files) {
            f.checked = std::find(names.begin(), names.end(), f.name) != names.end();
        }
    }
    // Declared outside the if because the disk made from it points to its elements until the
    // checks below are done.
    std::vector<SourceFile> built;
    if (!sources.empty() && compile(sources, built, messages)) {
        disks.emplace_back();
        folders.emplace_back();
        for (const SourceFile& s : built) {
            disks.back().files.push_back(source_file(s));
        }
    }
    for (std::size_t k = 0; k < disks.size(); ++k) {
        check_disk(disks[k], messages);
        if (!folders[k].empty()) {
            check_folder(folders[k], disks[k], messages);
        }
    }
    print(err, messages);
    int faults = errors(messages);
    int warnings = static_cast<int>(messages.size()) - faults;
    if (messages.empty()) {
        return 0;  // a clean disk is checked in silence
    }
    // One error and two warnings print "1 error, 2 warnings" and return 1; a single warning prints
    // "0 errors, 1 warning" and returns 0.
    out << faults << (faults == 1 ? " error, " : " errors, ") << warnings
        << (warnings == 1 ? " warning\n" : " warnings\n");
    return faults > 0 ? 1 : 0;
}

int new_source(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string path = first_operand(args);
    std::string name = fs::path(path).filename().string();
    Kind kind;
    // A path that ends in a slash has no file name either, so it is refused here too.
    if (name.empty()) {
        return usage_error(err, "new", "no NAME");
    }
    if (!kind_option(args, name, kind)) {
        return usage_error(err, "new", KIND_FAULT);
    }
    // A source that its own build refuses is no start: say so before writing it.
    if (!file_name_allowed(name)) {
        return usage_error(err, "new", "the file name " + name + FILE_NAME_RULE);
    }
    // The limit holds for problem files alone, because theirs are the names that FILEFILE lists.
    if (kind == Kind::problems && name.size() > static_cast<std::size_t>(FILE_NAME_CHARS)) {
        return usage_error(err, "new",
                           name + " has " + std::to_string(name.size()) +
                               " characters; FILEFILE lists names of at most " +
                               std::to_string(FILE_NAME_CHARS));
    }
    std::vector<std::string> listed;
    if (kind == Kind::list) {
        const fs::path dir = fs::path(path).parent_path();
        listed = problem_files_beside(dir.empty() ? fs::path(".") : dir);
    }
    // Added only now: the name, its guessed kind and the folder were all taken from the path
    // without .qd.
    path += ".qd";
    std::string fault;
    if (!write_new_file(path, starting_source(name, kind, listed), fault)) {
        // The comparison below relies on the exact words write_new_file puts in fault; change them
        // in both places or the note that the file is kept is lost.
        err << path << ": error: " << fault
            << (fault == "exists already" ? "; it is kept\n" : "\n");
        return 1;
    }
    out << "wrote " << path << "\n";
    return 0;
}

}  // namespace

int run_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        // Called with nothing, the usage is a complaint, on err with status 2; asked for with
        // --help, it is the answer, on out with status 0.
        err << usage();
        return 2;
    }
    const std::string& command = args[0];
    std::vector<std::string> rest(args.begin() + 1, args.end());
    struct Command {
        const char* name;
        const char* help;
        int (*run)(const std::vector<std::string>&, std::ostream&, std::ostream&);
    };
    const Command commands[] = {
        {"build", BUILD_HELP, build},    {"dump", DUMP_HELP, dump},
        {"check", CHECK_HELP, check},    {"new", NEW_HELP, new_source},
        {"scores", SCORES_HELP, scores}, {"generate", GENERATE_HELP, generate}};
    if (command == "--help" || command == "-h" || command == "help") {
        out << usage();
        return 0;
    }
    if (command == "--version") {
        out << "quad-disk " << QC_VERSION << "\n";
        return 0;
    }
    for (const Command& c : commands) {
        if (command == c.name) {
            // Help is looked for anywhere among the arguments and before the command runs, so
            // "build a.qd -o d --help" writes no file.
            if (wants_help(rest)) {
                out << c.help;
                return 0;
            }
            return c.run(rest, out, err);
        }
    }
    err << "quad-disk: unknown command " << command << "\nTry 'quad-disk --help'.\n";
    return 2;
}

}  // namespace quad_disk
