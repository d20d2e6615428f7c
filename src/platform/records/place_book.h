// SPDX-License-Identifier: GPL-3.0-or-later
// A student's places, one for every topic and activity they have worked on, as
// the text of the student's file. The format, version 1, one record a line,
// fields separated by a tab, every line ending in a line feed:
//
//   quad-crusher places 1
//   student <name as typed, trimmed>
//   place <disk> <file> <activity> <next problem> <missed problems>
//   ...
//   end
//
// disk names the data disk the file was on ("bundled" for the tutor's own
// course, else the disk's folder); file is the problem file's name; activity is
// "build" (Build Your Skill) or "solve" (Solve It and a teacher's file); the
// next problem is a number from 1; the missed problems are numbers from 1 to
// 255 with a blank between, or nothing. In the text fields a percent sign, a
// tab, a line feed and every other control byte are written as % and two hex
// digits. The last line, "end", tells a whole file from one cut short. A file
// of a later version is not read, so that an older tutor never writes over
// what it does not understand.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace pc {

constexpr int PLACES_VERSION = 1;
// A student's file holds a place a topic and activity: far fewer than these.
constexpr std::size_t MAX_PLACES = 4096;
constexpr std::size_t MAX_PLACES_BYTES = 1024 * 1024;
constexpr int MAX_PLACE_PROBLEM = 255;  // the problems a record file can hold
constexpr int MAX_NEXT_PROBLEM = 32767;

struct PlaceKey {
    std::string disk, file;
    int activity = 0;  // 1 Build Your Skill, 0 Solve It
    bool operator<(const PlaceKey& other) const {
        return std::tie(disk, file, activity) < std::tie(other.disk, other.file, other.activity);
    }
    bool operator==(const PlaceKey&) const = default;
};

struct Place {
    int next_problem = 1;
    std::vector<int> missed;  // ascending, each 1..MAX_PLACE_PROBLEM
    bool operator==(const Place&) const = default;
};

struct PlaceBook {
    std::string student;
    std::map<PlaceKey, Place> places;
};

enum class BookFault { none, malformed, truncated, newer_version };

// The file's text.
std::string write_book(const PlaceBook& book);

// Reads a file's text into book (emptied first); none when it is whole and of
// this version. Nothing in the text can make it read outside it or keep more
// than MAX_PLACES places.
BookFault read_book(std::string_view text, PlaceBook& book);

// What a fault is called in a message.
const char* fault_text(BookFault fault);

// The name a student is known by: trimmed of blanks, capitals folded to small
// letters, so that "Ann " and "ANN" are one student.
std::string student_key(std::string_view typed_name);

// The student's file name in the places folder: letters and digits of the key
// as they are, every other byte as % and two hex digits, then ".places"; the
// empty name is "%.places". Safe whatever was typed: no "/", no ".." and no
// hidden file, and two keys never share a name.
std::string student_file_name(std::string_view key);

}  // namespace pc
