// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/records/records_keeper.h"

#include <filesystem>
#include <iostream>

#include "platform/host/score_file.h"

namespace pc {

// Dropping the old store first lets an empty folder name leave store_ empty, the state in which
// the other methods keep no places. The student and book_ stay as they were, so set_student has to
// follow for the new folder's file to be read.
void RecordsKeeper::configure(std::string places_folder, std::string scores_file) {
    store_.reset();
    if (!places_folder.empty())
        store_.emplace(std::move(places_folder));
    scores_file_ = std::move(scores_file);
}

void RecordsKeeper::set_student(const std::string& typed_name) {
    if (!store_)
        return;
    typed_name_ = typed_name;
    key_ = student_key(typed_name);
    student_set_ = true;
    // These belong to the previous student; left here, the next save would write them into the new
    // student's file.
    changed_.clear();
    std::string note;
    book_ = store_->load(key_, note);
    if (!note.empty())
        std::cerr << "quad-crusher: " << note << "; the student starts afresh\n";
}

std::string RecordsKeeper::student_file(const std::string& typed_name) const {
    return store_ ? store_->path_of(student_key(typed_name)) : "";
}

// The pointer leads into book_, so it holds only until set_student or keep_place replaces the
// book.
const Place* RecordsKeeper::find(const PlaceKey& key) const {
    if (!store_ || !student_set_)
        return nullptr;
    const auto it = book_.places.find(key);
    return it == book_.places.end() ? nullptr : &it->second;
}

bool RecordsKeeper::keep_place(const StandingRun& run) {
    // Nothing was lost when no places are kept, so this does not count as a failure.
    if (!store_ || !student_set_)
        return true;
    // changed_ gathers the whole sitting's places, so a later save makes good a failed one: if run
    // 1 meets a held lock, run 2 writes both. book_ is updated too, so find gives the new place
    // even when the save fails.
    changed_[run.key] = run.place;
    book_.places[run.key] = run.place;
    std::string note;
    PlaceBook merged;
    const std::string why = store_->save(key_, typed_name_, changed_, merged, note);
    if (!note.empty())
        std::cerr << "quad-crusher: " << note << "\n";
    if (!why.empty()) {
        if (!place_said_)
            std::cerr << "quad-crusher: the student's place could not be kept in "
                      << store_->path_of(key_) << ": " << why << "\n";
        return false;
    }
    // What another tutor of the student kept meanwhile is theirs now too.
    book_ = std::move(merged);
    return true;
}

RecordsLost RecordsKeeper::end_run() {
    RecordsLost lost;
    scores_written_ = false;
    if (!standing_)
        return lost;
    // Taken out and cleared first, so a second call finds no run and adds no second line.
    const StandingRun run = std::move(*standing_);
    standing_.reset();
    if (run.attempted > 0 || run.printed) {
        const ScoreLine line = {
            run.name.c_str(), run.date.c_str(), run.file.c_str(), run.first,          run.last,
            run.attempted,    run.correct,      run.percentage,   run.missed.c_str(), run.printed};
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(scores_file_).parent_path(), ec);
        const std::string why = append_score(scores_file_, line);
        scores_written_ = why.empty();
        if (!why.empty() && !score_said_)
            std::cerr << "quad-crusher: the score could not be added to " << scores_file_ << ": "
                      << why << "\n";
        // Worked out before score_said_ is set on the next line; the other way round the loss
        // would never be reported.
        lost.score = !why.empty() && !score_said_;
        score_said_ = score_said_ || !why.empty();
    }
    const bool kept = keep_place(run);
    lost.place = !kept && !place_said_;
    place_said_ = place_said_ || !kept;
    return lost;
}

}  // namespace pc
