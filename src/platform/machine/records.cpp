// SPDX-License-Identifier: GPL-3.0-or-later
// The records' seam on the machine: the lesson's figures and places become the
// keeper's, and the disk a place belongs to is named by what the data path
// leads to, so that a teacher's folder keeps its places wherever it is mapped.
#include "platform/records.h"

#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "platform/host/data_folder.h"
#include "platform/machine/machine.h"

namespace records {
namespace {

// The tutor's own course keeps its places by this name, not by the folder it
// happens to be installed in.
constexpr const char* BUNDLED_DISK = "bundled";

std::string bounded(const char* text, std::size_t size) {
    return text == nullptr ? "" : std::string(text, strnlen(text, size));
}

std::string real_path(const std::string& folder) {
    std::error_code ec;
    const std::filesystem::path real = std::filesystem::weakly_canonical(folder, ec);
    return ec ? folder : real.string();
}

// The disk a place belongs to: "bundled", "course N" for the generated course
// of --course-seed N (its problems are not the bundled ones, nor another
// seed's), or the real path of the folder the data path leads to.
std::string disk_identity(const char* data_path) {
    const pc::Machine& m = pc::machine();
    const std::string dos = bounded(data_path, pc::MAX_DOS_PATH) + "X";
    const std::string folder = real_path(pc::host_folder(dos, m.drives));
    if (m.options.course_seed && folder == real_path(m.drives.disk))
        return "course " + std::to_string(*m.options.course_seed);
    return folder == real_path(pc::data_folder() + "/disk") ? BUNDLED_DISK : folder;
}

pc::PlaceKey key_of(const char* data_path, const char* file, int activity) {
    return {disk_identity(data_path), bounded(file, pc::MAX_DOS_PATH), activity == 1 ? 1 : 0};
}

// A record file (or folder) about to be read, as an absolute path, for the
// backend to bring up to date first.
void to_read(pc::Machine& m, const std::string& path) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    if (m.backend && !path.empty() && !ec)
        m.backend->record_to_read(absolute.lexically_normal().string());
}

pc::StandingRun standing(const Run& run) {
    const pc::ScoreLine& s = run.score;
    pc::StandingRun out{bounded(s.name, 256),
                        bounded(s.date, 256),
                        bounded(s.file, 256),
                        bounded(s.missed, 4096),
                        s.first,
                        s.last,
                        s.attempted,
                        s.correct,
                        s.percentage,
                        s.printed,
                        key_of(run.data_path, run.file, run.activity),
                        {}};
    out.place.next_problem = std::clamp(run.place.next_problem, 1, pc::MAX_NEXT_PROBLEM);
    for (int i = 0; i < MAX_PROBLEMS; ++i)
        if (run.place.missed[i] != 0)
            out.place.missed.push_back(i + 1);
    return out;
}

}  // namespace

bool keeps_places() {
    return pc::machine().records.keeps_places();
}

void today(char* date, int size) {
    if (date == nullptr || size <= 0)
        return;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The locale's own order of day and month, with the year in two digits
    // when four make it too long for the field.
    std::string format = "%m/%d/%y";
    if (const locale_t user = newlocale(LC_TIME_MASK, "", nullptr)) {
        format = nl_langinfo_l(D_FMT, user);
        freelocale(user);
        const std::size_t year = format.find("%Y");
        if (year != std::string::npos)
            format.replace(year, 2, "%y");
    }
    if (std::strftime(date, static_cast<std::size_t>(size), format.c_str(), &local) == 0 &&
        std::strftime(date, static_cast<std::size_t>(size), "%m/%d/%y", &local) == 0)
        date[0] = '\0';
}

void set_student(const char* name, int size) {
    pc::Machine& m = pc::machine();
    const std::string typed = bounded(name, size > 0 ? static_cast<std::size_t>(size) : 0);
    to_read(m, m.records.student_file(typed));
    m.records.set_student(typed);
}

bool find_place(const char* data_path, const char* file, int activity, Place& place) {
    const pc::Place* kept = pc::machine().records.find(key_of(data_path, file, activity));
    if (kept == nullptr)
        return false;
    place.next_problem = kept->next_problem;
    std::memset(place.missed, 0, sizeof place.missed);
    for (const int n : kept->missed)
        if (n >= 1 && n <= MAX_PROBLEMS)
            place.missed[n - 1] = 1;
    return true;
}

void run_stands(const Run& run) {
    pc::Machine& m = pc::machine();
    m.records.stands(standing(run));
    if (m.backend)
        m.backend->run_going(true);
}

int run_ended(const Run& run) {
    pc::Machine& m = pc::machine();
    m.records.stands(standing(run));
    to_read(m, m.records.student_file());
    to_read(m, m.records.scores_file());
    const pc::RecordsLost lost = m.records.end_run();
    if (m.backend) {
        m.backend->records_written(m.records.scores_file(), m.records.scores_written());
        m.backend->run_going(false);
    }
    return (lost.score ? SCORE_LOST : 0) | (lost.place ? PLACE_LOST : 0);
}

}  // namespace records
