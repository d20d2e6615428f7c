// SPDX-License-Identifier: GPL-3.0-or-later
// The students' files in the places folder, one a student (place_book.h holds
// the format). A file is always written whole to a new file and renamed into
// place, under an advisory lock beside it, after reading again what is there:
// two tutors of one student each add their own places to what the other kept.
// A file the tutor cannot read is set aside with a ".bad" suffix, never
// deleted, and the student starts afresh.
#pragma once

#include <map>
#include <string>

#include "platform/records/place_book.h"

namespace pc {

// $XDG_STATE_HOME/quad-crusher, or ~/.local/state/quad-crusher when it is unset
// (or not an absolute path); empty when there is no home folder either.
std::string default_places_folder();

class PlaceStore {
  public:
    explicit PlaceStore(std::string folder) : folder_(std::move(folder)) {}

    const std::string& folder() const { return folder_; }
    std::string path_of(const std::string& key) const;

    // The student's places; none when there is no file. A file that is
    // unreadable, not a regular file, a link, larger than MAX_PLACES_BYTES, cut
    // short or of a newer version is renamed to NAME.bad (or NAME.2.bad and on,
    // never over an earlier one), and set_aside tells what became of it.
    PlaceBook load(const std::string& key, std::string& set_aside);

    // Writes the student's file with these places taken over into what the
    // file holds now; book becomes the whole of it. Returns why it failed, or an
    // empty string; set_aside as for load.
    std::string save(const std::string& key, const std::string& typed_name,
                     const std::map<PlaceKey, Place>& changed, PlaceBook& book,
                     std::string& set_aside);

  private:
    std::string folder_;
};

}  // namespace pc
