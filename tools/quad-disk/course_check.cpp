// SPDX-License-Identifier: GPL-3.0-or-later
// The course disk checked as the course is: each topic drawn from the seed read
// back from its compiled records and worked out again.
#include <algorithm>
#include <map>

#include "course-gen/course.h"
#include "course-gen/topic_records.h"
#include "course-gen/verify.h"
#include "quad-disk/course_disk.h"
#include "quad-disk/record_layout.h"

namespace quad_disk {

namespace {

// The course check on the disk as compiled: its records read back and every
// topic drawn from the seed worked out again.
void verify_disk(const std::vector<OutputFile>& files, const std::vector<int>& topics,
                 const std::string& where, std::vector<Message>& messages) {
    std::map<std::string, RecordFile> disk;
    for (const OutputFile& f : files) {
        std::string fault;
        if (!parse_record_file(f.bytes, disk[f.name], fault))
            messages.push_back({where + ": " + f.name, true, fault});
    }
    auto records = [&disk](const std::string& name) {
        const auto it = disk.find(name);
        return it == disk.end() ? course::Records{} : it->second.records;
    };
    for (int n = 1; n <= course::TOPIC_COUNT; ++n) {
        if (!topics.empty() && std::count(topics.begin(), topics.end(), n) == 0)
            continue;
        const course::TopicFiles t = course::topic_of(n, records);
        if (t.solve.size() != course::SOLVE_COUNT || t.build.size() != course::BUILD_COUNT)
            messages.push_back({where + ": " + t.name, true, "not every problem is on the disk"});
        for (const std::string& fault : course::verify_topic(t))
            messages.push_back({where, true, fault});
    }
}

}  // namespace

bool make_course_disk(std::uint64_t seed, const std::vector<int>& topics,
                      std::vector<OutputFile>& files, std::vector<Message>& messages) {
    std::vector<OutputFile> compiled;
    if (!compile_course_disk(seed, topics, compiled, messages))
        return false;
    verify_disk(compiled, topics, "seed " + std::to_string(seed), messages);
    if (std::any_of(messages.begin(), messages.end(), [](const Message& m) { return m.error; }))
        return false;
    files = std::move(compiled);
    return true;
}

bool write_course_disk(std::uint64_t seed, const std::string& folder, std::string& fault) {
    std::vector<OutputFile> files;
    std::vector<Message> messages;
    make_course_disk(seed, {}, files, messages);
    return write_course_files(files, messages, folder, fault);
}

}  // namespace quad_disk
