// SPDX-License-Identifier: GPL-3.0-or-later
#include "quad-disk/course_disk.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <utility>

#include "course-gen/course.h"
#include "course-gen/source.h"
#include "lesson/curriculum.h"
#include "quad-disk/disk_load.h"

namespace quad_disk {

namespace {

// Makes the record files of a course in memory from a seed, and writes them to a folder.
// parse_topics turns a list into topic numbers, by which compile_course_disk takes each topic from
// the new course or the bundled one, compiles its source text and checks all the files together as
// one disk. Files are handed over only on success, so write_course_files takes an empty list as
// the sign of failure.
std::string upper(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Topics count from 1, which leaves 0 free to mean none. Numbers are compared as text, so "19" is
// found but "019" is not.
int topic_number(const std::string& item) {
    for (int n = 1; n <= course::TOPIC_COUNT; ++n) {
        if (upper(item) == file_names[n] || item == std::to_string(n))
            return n;
    }
    return 0;
}

}  // namespace

bool parse_topics(const std::string& list, std::vector<int>& topics, std::string& fault) {
    std::istringstream items(list);
    std::string item;
    // An empty item, as in "1,,2", is refused as no topic; an empty list gives no item at all and
    // is caught after the loop.
    while (std::getline(items, item, ',')) {
        const int n = topic_number(item);
        if (n == 0) {
            fault = "no topic " + item + " (the topics are the bundled course's files, " +
                    file_names[1] + " to " + file_names[course::TOPIC_COUNT] + ", or 1 to " +
                    std::to_string(course::TOPIC_COUNT) + ")";
            return false;
        }
        // A topic given twice, say by name and by number, is kept once.
        if (std::find(topics.begin(), topics.end(), n) == topics.end())
            topics.push_back(n);
    }
    if (topics.empty()) {
        fault = "--topics names no topic";
        return false;
    }
    return true;
}

bool compile_course_disk(std::uint64_t seed, const std::vector<int>& topics,
                         std::vector<OutputFile>& files, std::vector<Message>& messages) {
    const course::Course made = course::make_course(seed);
    // With no topics chosen every topic comes from the new course, so the bundled one is not made
    // and stays empty.
    const course::Course bundled =
        topics.empty() ? course::Course{} : course::make_course(course::BUNDLED_SEED);
    const std::string where = "seed " + std::to_string(seed);
    std::vector<SourceFile> sources;
    bool ok = true;
    for (int n = 1; n <= course::TOPIC_COUNT; ++n) {
        const bool chosen = topics.empty() || std::count(topics.begin(), topics.end(), n) > 0;
        const course::TopicFiles& t = (chosen ? made : bundled).topics.at(n - 1);
        std::vector<SourceFile> four;
        // The &= lets the loop go on after a failure, so that messages gathers the faults of all
        // topics.
        ok &= parse_source(where + ": " + course::source_file_name(t), course::topic_source(t),
                           four, messages);
        sources.insert(sources.end(), four.begin(), four.end());
    }
    Disk disk;
    // sources must be complete by now: source_file keeps the address of each element, and further
    // growth could move them.
    for (const SourceFile& s : sources)
        disk.files.push_back(source_file(s));
    check_disk(disk, messages);
    std::vector<OutputFile> compiled;
    for (const SourceFile& s : sources) {
        compiled.push_back({s.name, ""});
        std::string fault;
        if (!write_record_file(s.file, compiled.back().bytes, fault)) {
            messages.push_back({where + ": " + s.name, true, fault});
            ok = false;
        }
    }
    if (!ok ||
        std::any_of(messages.begin(), messages.end(), [](const Message& m) { return m.error; }))
        return false;
    files = std::move(compiled);
    return true;
}

bool write_course_files(const std::vector<OutputFile>& files, const std::vector<Message>& messages,
                        const std::string& folder, std::string& fault) {
    if (files.empty()) {
        fault = messages.empty() ? "the course could not be made" : format_message(messages[0]);
        return false;
    }
    std::string where;
    if (write_files(folder, files, where, fault))
        return true;
    fault = where + ": " + fault;
    return false;
}

bool write_compiled_course(std::uint64_t seed, const std::string& folder, std::string& fault) {
    std::vector<OutputFile> files;
    std::vector<Message> messages;
    // The result needs no test here: on failure files stays empty, and the next call reports that.
    compile_course_disk(seed, {}, files, messages);
    return write_course_files(files, messages, folder, fault);
}

}  // namespace quad_disk
