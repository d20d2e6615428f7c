#include "quad-disk/commands.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>

#include "quad-disk/checker.h"
#include "quad-disk/source.h"

namespace quad_disk {

namespace fs = std::filesystem;

namespace {

const char USAGE[] =
    "usage: quad-disk COMMAND ...\n"
    "Makes and checks the record files of a QUAD-CRUSHER data disk.\n"
    "\n"
    "  build SOURCE... -o DIR   compile .qd sources into record files in DIR\n"
    "  dump FILE [--kind KIND]  write a record file back as source\n"
    "  check DIR|FILE...        check record files, whole disks or .qd sources\n"
    "  new NAME [--kind KIND]   write NAME.qd, a commented source to start from\n"
    "\n"
    "KIND is problems, steps, examples or list. 'quad-disk COMMAND --help' says more;\n"
    "docs/source-format.md describes the source.\n";

const char BUILD_HELP[] =
    "usage: quad-disk build SOURCE... -o DIR\n"
    "Compiles every file of the .qd sources into DIR (made if missing). Nothing is\n"
    "written when a source holds an error; errors are given as file:line:column.\n";

const char DUMP_HELP[] =
    "usage: quad-disk dump FILE [--kind KIND]\n"
    "Writes the record file FILE as source on standard output; building that source\n"
    "gives back the same bytes. KIND chooses the labels (default: from the name:\n"
    "FILEFILE is a list, tNAME steps and eNAME examples, anything else problems).\n";

const char CHECK_HELP[] =
    "usage: quad-disk check DIR|FILE...\n"
    "Checks the layout of record files and every rule the program relies on: the\n"
    "lines of problems, the study files, the teacher's FILEFILE and the files it\n"
    "names. A DIR is checked as a whole disk; a FILE with the others of its folder\n"
    "beside it; .qd sources are compiled first and checked together, with their\n"
    "lines in the messages. Exit status 1 when there is any error.\n";

const char NEW_HELP[] =
    "usage: quad-disk new NAME [--kind KIND]\n"
    "Writes NAME.qd, a commented source for the record file NAME to start from\n"
    "(KIND default: list for FILEFILE, else problems). An existing file is kept.\n";

bool wants_help(const std::vector<std::string>& args) {
    for (const std::string& a : args) {
        if (a == "--help" || a == "-h") {
            return true;
        }
    }
    return false;
}

bool read_file(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    bytes = text.str();
    return true;
}

void print(std::ostream& err, const std::vector<Message>& messages) {
    for (const Message& m : messages) {
        err << format_message(m) << "\n";
    }
}

// Parses the sources; false (with messages) on any error, a duplicate name included.
bool compile(const std::vector<std::string>& paths, std::vector<SourceFile>& files,
             std::vector<Message>& messages) {
    bool ok = true;
    for (const std::string& path : paths) {
        std::string text;
        if (!read_file(path, text)) {
            messages.push_back({path, true, "cannot be read"});
            ok = false;
            continue;
        }
        std::vector<SourceFile> made;
        ok &= parse_source(path, text, made, messages);
        files.insert(files.end(), made.begin(), made.end());
    }
    Disk names;
    for (const SourceFile& f : files) {
        const DiskFile* same = names.find(f.name);
        if (same != nullptr) {
            messages.push_back({f.path + ":" + std::to_string(f.line), true,
                                f.name + " is made already, at " + same->display});
            ok = false;
        }
        DiskFile made;
        made.name = f.name;
        made.display = f.path + ":" + std::to_string(f.line);
        names.files.push_back(made);
    }
    return ok;
}

int build(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::vector<std::string> sources;
    std::string dir;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "-o" && i + 1 < args.size()) {
            dir = args[++i];
        } else {
            sources.push_back(args[i]);
        }
    }
    if (dir.empty() || sources.empty()) {
        err << BUILD_HELP;
        return 2;
    }
    std::vector<SourceFile> files;
    std::vector<Message> messages;
    bool ok = compile(sources, files, messages);
    print(err, messages);
    if (!ok) {
        return 1;
    }
    std::error_code fault;
    fs::create_directories(dir, fault);
    for (const SourceFile& f : files) {
        std::string bytes;
        std::string error;
        write_record_file(f.file, bytes, error);
        std::ofstream file(fs::path(dir) / f.name, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!file) {
            err << (fs::path(dir) / f.name).string() << ": error: cannot be written\n";
            return 1;
        }
    }
    out << "wrote " << files.size() << (files.size() == 1 ? " file" : " files") << " to " << dir
        << "\n";
    return 0;
}

// A kind from --kind, or the one the name suggests.
bool kind_option(const std::vector<std::string>& args, const std::string& name, Kind& kind,
                 std::ostream& err) {
    kind = guess_kind(name);
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--kind" && (i + 1 == args.size() || !parse_kind(args[i + 1], kind))) {
            err << "error: --kind takes problems, steps, examples or list\n";
            return false;
        }
    }
    return true;
}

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
        err << DUMP_HELP;
        return 2;
    }
    std::string name = fs::path(path).filename().string();
    if (!kind_option(args, name, kind, err)) {
        return 2;
    }
    std::string bytes;
    RecordFile file;
    std::string error;
    if (!read_file(path, bytes)) {
        err << path << ": error: cannot be read\n";
        return 1;
    }
    if (!parse_record_file(bytes, file, error)) {
        err << path << ": error: " << error << "\n";
        return 1;
    }
    out << write_source(name, kind, file);
    return 0;
}

DiskFile load_record_file(const fs::path& path) {
    DiskFile f;
    f.name = path.filename().string();
    f.display = path.string();
    f.kind = guess_kind(f.name);
    std::string bytes;
    if (!read_file(path.string(), bytes)) {
        f.readable = false;
        f.layout_error = "cannot be read";
    } else {
        f.readable = parse_record_file(bytes, f.file, f.layout_error);
    }
    return f;
}

void load_folder(const fs::path& dir, Disk& disk, bool checked) {
    std::vector<fs::path> paths;
    std::error_code fault;
    for (const auto& entry : fs::directory_iterator(dir, fault)) {
        std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name[0] != '.' && entry.path().extension() != ".qd") {
            paths.push_back(entry.path());
        }
    }
    std::sort(paths.begin(), paths.end());
    for (const fs::path& p : paths) {
        disk.files.push_back(load_record_file(p));
        disk.files.back().checked = checked;
    }
}

int check(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        err << CHECK_HELP;
        return 2;
    }
    std::vector<Message> messages;
    std::vector<std::string> sources;
    std::map<fs::path, std::vector<std::string>> singles;  // folder: the files named in it
    std::vector<Disk> disks;
    for (const std::string& arg : args) {
        fs::path p(arg);
        if (fs::is_directory(p)) {
            disks.emplace_back();
            load_folder(p, disks.back(), true);
        } else if (p.extension() == ".qd") {
            sources.push_back(arg);
        } else if (fs::is_regular_file(p)) {
            singles[p.parent_path()].push_back(p.filename().string());
        } else {
            messages.push_back({arg, true, "no such file or folder"});
        }
    }
    for (const auto& [dir, names] : singles) {
        disks.emplace_back();
        load_folder(dir.empty() ? fs::path(".") : dir, disks.back(), false);
        for (DiskFile& f : disks.back().files) {
            f.checked = std::find(names.begin(), names.end(), f.name) != names.end();
        }
    }
    std::vector<SourceFile> built;
    if (!sources.empty() && compile(sources, built, messages)) {
        disks.emplace_back();
        for (const SourceFile& s : built) {
            disks.back().files.push_back(
                DiskFile{s.name, s.path, s.kind, true, "", s.file, &s, true});
        }
    }
    for (const Disk& disk : disks) {
        check_disk(disk, messages);
    }
    print(err, messages);
    int errors = 0;
    for (const Message& m : messages) {
        errors += m.error;
    }
    int warnings = static_cast<int>(messages.size()) - errors;
    if (messages.empty()) {
        return 0;  // a clean disk is checked in silence
    }
    out << errors << (errors == 1 ? " error, " : " errors, ") << warnings
        << (warnings == 1 ? " warning\n" : " warnings\n");
    return errors > 0 ? 1 : 0;
}

int new_source(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string path = first_operand(args);
    std::string name = fs::path(path).filename().string();
    Kind kind;
    if (name.empty()) {
        err << NEW_HELP;
        return 2;
    }
    if (!kind_option(args, name, kind, err)) {
        return 2;
    }
    path += ".qd";
    if (fs::exists(path)) {
        err << path << ": error: exists already; it is kept\n";
        return 1;
    }
    std::ofstream file(path);
    file << starting_source(name, kind);
    if (!file) {
        err << path << ": error: cannot be written\n";
        return 1;
    }
    out << "wrote " << path << "\n";
    return 0;
}

}  // namespace

int run_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        err << USAGE;
        return 2;
    }
    const std::string& command = args[0];
    std::vector<std::string> rest(args.begin() + 1, args.end());
    struct Command {
        const char* name;
        const char* help;
        int (*run)(const std::vector<std::string>&, std::ostream&, std::ostream&);
    };
    const Command commands[] = {{"build", BUILD_HELP, build},
                                {"dump", DUMP_HELP, dump},
                                {"check", CHECK_HELP, check},
                                {"new", NEW_HELP, new_source}};
    if (command == "--help" || command == "-h" || command == "help") {
        out << USAGE;
        return 0;
    }
    for (const Command& c : commands) {
        if (command == c.name) {
            if (wants_help(rest)) {
                out << c.help;
                return 0;
            }
            return c.run(rest, out, err);
        }
    }
    err << "quad-disk: unknown command " << command << "\n" << USAGE;
    return 2;
}

}  // namespace quad_disk
