// SPDX-License-Identifier: GPL-3.0-or-later
// A whole course disk made from a seed: what `quad-disk generate` writes, and
// what the tutor runs on when it is asked for the course of a seed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "quad-disk/disk_io.h"
#include "quad-disk/source.h"

namespace quad_disk {

// The topic numbers (1 up) of a list such as "FAC.POL,19": the curriculum's
// file names, in any case, or their numbers. False with the fault.
bool parse_topics(const std::string& list, std::vector<int>& topics, std::string& fault);

// Every record file of the course disk of seed: the four files of each topic
// chosen (all when none is), those of the others from the bundled course, and
// nothing else, the disk checked as `check` would. False with the faults in
// messages, and no file made.
bool compile_course_disk(std::uint64_t seed, const std::vector<int>& topics,
                         std::vector<OutputFile>& files, std::vector<Message>& messages);

// The same disk verified as well (course_check.cpp): each topic drawn from the
// seed read back from its compiled records and every answer, hint and example
// step worked out again.
bool make_course_disk(std::uint64_t seed, const std::vector<int>& topics,
                      std::vector<OutputFile>& files, std::vector<Message>& messages);

// The files of a course disk written into folder (made if missing), every one
// replaced; false, with the first of messages, when there are none.
bool write_course_files(const std::vector<OutputFile>& files, const std::vector<Message>& messages,
                        const std::string& folder, std::string& fault);

// The course disk of seed written into folder, as the tutor runs on it for
// --course-seed: verified, or (where the check is not built in, the web page)
// compiled and checked only. False with the reason.
bool write_course_disk(std::uint64_t seed, const std::string& folder, std::string& fault);
bool write_compiled_course(std::uint64_t seed, const std::string& folder, std::string& fault);

}  // namespace quad_disk
