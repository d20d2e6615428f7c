// SPDX-License-Identifier: GPL-3.0-or-later
#include "quad-disk/disk_load.h"

#include <algorithm>

#include "quad-disk/checker_rules.h"
#include "quad-disk/disk_io.h"

namespace quad_disk {

namespace fs = std::filesystem;

// Brings sources and record files into the forms the checker works on. compile turns sources into
// SourceFile objects, load_record_file and load_folder read record files into DiskFile objects,
// and source_file lets a compiled file stand in the same Disk as loaded ones. A file that cannot
// be read or parsed does not stop the work: its fault goes into messages or stays in its DiskFile,
// and the rest is still handled.
bool compile(const std::vector<std::string>& paths, std::vector<SourceFile>& files,
             std::vector<Message>& messages) {
    bool ok = true;
    for (const std::string& path : paths) {
        std::string text;
        std::string fault;
        if (!read_bounded(path, MAX_SOURCE_BYTES, " bytes; a source is read up to 16 MB", text,
                          fault)) {
            messages.push_back({path, true, fault});
            ok = false;
            continue;
        }
        std::vector<SourceFile> made;
        ok &= parse_source(path, text, made, messages);
        files.insert(files.end(), made.begin(), made.end());
    }
    // A Disk serves here as a list of names to search. Each file is looked up among those before
    // it, across all sources, so the message stands at the later one and points to the earlier.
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

// Gives the sorted names of the problem files that the sources in dir would make, less those for
// which build_your_skill holds. A folder that cannot be opened gives no names.
std::vector<std::string> problem_files_beside(const fs::path& dir) {
    std::vector<std::string> sources;
    std::error_code fault;
    for (const fs::directory_entry& e : fs::directory_iterator(dir, fault)) {
        if (e.path().extension() == ".qd" && e.is_regular_file(fault)) {
            sources.push_back(e.path().string());
        }
    }
    Disk problems;
    for (const std::string& source : sources) {
        std::vector<SourceFile> files;
        std::vector<Message> ignored;
        // Each source is compiled by itself, so a fault in one does not lose the names from the
        // others; its messages are dropped.
        if (!compile({source}, files, ignored)) {
            continue;
        }
        for (const SourceFile& f : files) {
            if (f.kind == Kind::problems && problems.find(f.name) == nullptr) {
                problems.files.emplace_back();
                problems.files.back().name = f.name;
            }
        }
    }
    std::vector<std::string> names;
    // Asked only once all the names are gathered, because build_your_skill is given the whole set.
    for (const DiskFile& f : problems.files) {
        if (!build_your_skill(problems, f.name)) {
            names.push_back(f.name);
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool read_record_bytes(const std::string& path, std::string& bytes, std::string& fault) {
    return read_bounded(path, MAX_FILE_BYTES, TOO_MANY_BYTES, bytes, fault);
}

DiskFile load_record_file(const fs::path& path) {
    DiskFile f;
    f.name = path.filename().string();
    f.display = path.string();
    f.kind = guess_kind(f.name);
    std::string bytes;
    // Parsing is tried only on bytes that were read; layout_error gets the reason from the step
    // that failed.
    f.readable = read_record_bytes(path.string(), bytes, f.layout_error) &&
                 parse_record_file(bytes, f.file, f.layout_error);
    return f;
}

DiskFile source_file(const SourceFile& source) {
    // The address of source is kept, so the source must outlive the DiskFile and stay where it is.
    return DiskFile{source.name, source.path, source.kind, true, "", source.file, &source, true};
}

namespace {

// The tutor follows a link on its disk only to a file inside the disk's folder.
bool leads_off(const fs::path& dir, const fs::path& file) {
    std::error_code fault;
    if (!fs::is_symlink(fs::symlink_status(file, fault))) {
        return false;
    }
    // Both paths are resolved first, so a link in the path to the folder itself does not matter.
    // For a folder /d, a link to /d/s/A gives s/A, which is inside; one to /e/A gives ../e/A,
    // which is not. A link that cannot be resolved counts as leading off.
    fs::path inside = fs::canonical(file, fault).lexically_relative(fs::canonical(dir, fault));
    return fault || inside.empty() || *inside.begin() == "..";
}

}  // namespace

void load_folder(const fs::path& dir, Disk& disk, bool checked, std::vector<Message>& messages) {
    std::vector<fs::path> paths;
    std::error_code fault;
    for (const auto& entry : fs::directory_iterator(dir, fault)) {
        std::string name = entry.path().filename().string();
        // Sources and dot files are no part of the disk; the latter include the temporary files of
        // write_files, should one remain.
        if (name[0] == '.' || entry.path().extension() == ".qd") {
            continue;
        }
        if (entry.is_regular_file(fault)) {
            paths.push_back(entry.path());
        } else if (checked && upper(name) == "FILEFILE") {
            // This FILEFILE is no regular file, perhaps a folder. It is loaded for the reason
            // alone and does not join the disk.
            DiskFile list = load_record_file(entry.path());
            messages.push_back({list.display, true,
                                list.layout_error + ": the tutor cannot read the teacher's list"});
        }
    }
    // A folder is listed in no fixed order; sorting gives the disk the same order on every run.
    std::sort(paths.begin(), paths.end());
    for (const fs::path& p : paths) {
        disk.files.push_back(load_record_file(p));
        disk.files.back().checked = checked;
        if (leads_off(dir, p)) {
            // The file stays on the disk, marked unreadable, so that its name is still found
            // there.
            disk.files.back().readable = false;
            disk.files.back().layout_error =
                "a link to a file outside the disk's folder, which the tutor does not open";
        }
    }
}

// dir only names the place in the message. What is judged is disk, which for a build holds files
// not yet written.
void check_folder(const std::string& dir, const Disk& disk, std::vector<Message>& messages) {
    // The tutor takes a folder for its data disk when one of these opens.
    if (disk.files.empty()) {
        messages.push_back({dir, true, "holds no record files: the tutor cannot use it as a disk"});
    } else if (disk.find("FILEFILE") == nullptr && disk.find("FAC.GCF") == nullptr) {
        messages.push_back({dir, true,
                            "holds neither FILEFILE nor FAC.GCF, so the tutor does not take it "
                            "for a data disk: give it a FILEFILE that lists its files"});
    }
}

}  // namespace quad_disk
