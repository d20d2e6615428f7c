// SPDX-License-Identifier: GPL-3.0-or-later
// The teachers' summary on any scores.csv: every run it reads is one a tutor
// could have made, every line it leaves out is named, and what it writes shows
// the file's text as text, in the terminal and in the page.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "quad-disk/score_page.h"
#include "quad-disk/score_reader.h"
#include "quad-disk/score_summary.h"

namespace {

void check(bool ok) {
    if (!ok)
        std::abort();
}

bool has_control_byte(const std::string& text) {
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\n') || byte == 0x7f)
            return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<quad_disk::ScoreRun> runs;
    std::vector<std::string> notes;
    quad_disk::read_score_text("f.csv", text, runs, notes);
    for (const std::string& note : notes)
        check(note.rfind("f.csv:", 0) == 0 && note.find(": skipped") != std::string::npos);
    for (const quad_disk::ScoreRun& run : runs) {
        check(run.attempted >= 1 && run.correct >= 0 && run.correct <= run.attempted);
        check(run.percentage >= 0 && run.percentage <= 100);
        for (int problem : run.missed)
            check(problem >= 1 && problem <= 65535);
        check(!has_control_byte(run.name + run.date + run.file));
    }
    const std::vector<quad_disk::TopicResults> topics = quad_disk::summarise(runs);
    check(!has_control_byte(quad_disk::score_table(topics)));
    const std::string page = quad_disk::score_page(topics, {"f.csv"});
    // Whatever the names hold, the page's only elements are its own.
    check(page.find("<script") == std::string::npos && page.find("<img") == std::string::npos);
    return 0;
}
