// SPDX-License-Identifier: GPL-3.0-or-later
#include "quad-disk/score_command.h"

#include <filesystem>
#include <ostream>

#include "quad-disk/command_help.h"
#include "quad-disk/disk_io.h"
#include "quad-disk/score_files.h"
#include "quad-disk/score_page.h"
#include "quad-disk/score_summary.h"

namespace quad_disk {

namespace fs = std::filesystem;

namespace {

// Writes the page as a new file renamed into place: a page left from before
// is replaced whole, and a link at its name is replaced, not written through.
bool write_page(const std::string& path, const std::string& page, std::ostream& err) {
    // The writer takes a folder and a name apart: "out/page.html" gives "out" and "page.html",
    // while a bare "page.html" goes to the current folder.
    const fs::path file(path);
    const std::string dir = file.has_parent_path() ? file.parent_path().string() : ".";
    std::string where;
    std::string fault;
    if (!write_files(dir, {{file.filename().string(), page}}, where, fault)) {
        err << where << ": error: " << fault << "\n";
        return false;
    }
    return true;
}

}  // namespace

int scores(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string html;
    std::vector<std::string> paths;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // The next argument is taken as the file whatever it looks like, and the index moves past
        // it so that it is not read again as a path. A last "--html" with nothing after it falls
        // through to the usage error.
        if (args[i] == "--html" && i + 1 < args.size()) {
            html = args[++i];
        } else if (args[i].rfind("--html=", 0) == 0 && args[i].size() > 7) {
            html = args[i].substr(7);
        } else if (args[i] == "--html" || args[i] == "--html=") {
            return usage_error(err, "scores", "--html takes the FILE to write");
        } else if (args[i].size() > 1 && args[i][0] == '-') {
            // A lone "-" is too short to be an option and is kept as a path.
            return usage_error(err, "scores", "unknown option " + args[i]);
        } else {
            paths.push_back(args[i]);
        }
    }
    if (paths.empty()) {
        return usage_error(err, "scores", "no PATH");
    }
    std::vector<std::string> files;
    std::vector<std::string> notes;
    // A missing path or unreadable file clears this flag but stops nothing: the results of the
    // other files are still written, and the exit status is 1.
    bool whole = find_score_files(paths, files, notes);
    std::vector<ScoreRun> runs;
    for (const std::string& file : files) {
        std::string text;
        if (read_score_file(file, text, notes)) {
            read_score_text(file, text, runs, notes);
        } else {
            whole = false;
        }
    }
    // The notes come before the test for runs, so a search that found nothing still tells which
    // paths or files failed.
    for (const std::string& note : notes) {
        err << note << "\n";
    }
    if (runs.empty()) {
        err << (files.empty() ? "quad-disk scores: no scores.csv file found\n"
                              : "quad-disk scores: no run with a problem attempted found\n");
        return 1;
    }
    const std::vector<TopicResults> summary = summarise(runs);
    if (html.empty()) {
        out << score_table(summary);
    } else if (write_page(html, score_page(summary, files), err)) {
        out << "wrote " << html << "\n";
    } else {
        return 1;
    }
    return whole ? 0 : 1;
}

}  // namespace quad_disk
