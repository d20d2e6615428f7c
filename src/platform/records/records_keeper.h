// SPDX-License-Identifier: GPL-3.0-or-later
// The school's records of one sitting: the student's places, kept in the
// student's file when places are kept at all, and the line every run adds to
// scores.csv beside the reports. The run that stands when the program is
// closed is kept as it stands.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/hardware/pc_types.h"
#include "platform/records/place_store.h"

namespace pc {

// A run's figures and the place it leaves, copied from the lesson.
struct StandingRun {
    std::string name, date, file, missed;  // as in ScoreLine
    int first = 0, last = 0, attempted = 0, correct = 0, percentage = 0;
    bool printed = false;
    PlaceKey key;
    Place place;
};

// What a run's end could not write; each is said the first time only.
struct RecordsLost {
    bool score = false, place = false;
};

class RecordsKeeper {
  public:
    // places_folder empty: no places are kept (nothing read or written there).
    void configure(std::string places_folder, std::string scores_file);
    bool keeps_places() const { return store_.has_value(); }
    const std::string& scores_file() const { return scores_file_; }

    // The student the sitting is for, by the name as typed: their file is read.
    void set_student(const std::string& typed_name);
    // The file a student's places are kept in (empty when none are kept); by
    // default the sitting's student's.
    std::string student_file(const std::string& typed_name) const;
    std::string student_file() const { return student_set_ ? student_file(typed_name_) : ""; }
    const Place* find(const PlaceKey& key) const;

    void stands(StandingRun run) { standing_ = std::move(run); }
    // The run is over (or the program closes while it stands): its line goes
    // into scores.csv when it attempted a problem or printed a report, and its
    // place is kept. Failures are said on standard error the first time.
    RecordsLost end_run();
    bool run_standing() const { return standing_.has_value(); }
    // What was written by the last end_run (for the page to keep and offer).
    bool scores_written() const { return scores_written_; }

  private:
    bool keep_place(const StandingRun& run);

    std::optional<PlaceStore> store_;
    std::string scores_file_;
    std::string key_, typed_name_;
    bool student_set_ = false;
    PlaceBook book_;
    std::map<PlaceKey, Place> changed_;  // the places this sitting moved
    std::optional<StandingRun> standing_;
    bool scores_written_ = false;
    bool score_said_ = false, place_said_ = false;
};

}  // namespace pc
