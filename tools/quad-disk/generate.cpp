// SPDX-License-Identifier: GPL-3.0-or-later
#include "quad-disk/generate.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <random>
#include <string>

#include "platform/pc.h"
#include "quad-disk/command_help.h"
#include "quad-disk/course_disk.h"

namespace quad_disk {

namespace fs = std::filesystem;

namespace {

// A seed a teacher can note and type again.
constexpr std::uint64_t MAX_CHOSEN_SEED = 999'999'999;

// The seeds quad-crusher --course-seed takes, so that every course written can be run.
bool parse_seed(const std::string& text, std::uint64_t& seed) {
    // Nineteen digits go up to 9,999,999,999,999,999,999, which fits 64 bits, so stoull below
    // cannot throw. The digit test also keeps out signs and blanks, which stoull alone would
    // accept.
    if (text.empty() || text.size() > 19 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    seed = std::stoull(text);
    // The seed is set even when it is out of range, so a caller uses it only after true.
    return seed >= 1 && seed <= pc::MAX_COURSE_SEED;
}

// What stands in dir that a course disk does not hold; empty when nothing does.
std::string other_file(const std::string& dir, const std::vector<OutputFile>& files) {
    // symlink_status looks at the link itself and not at its target: a link to a folder exists but
    // is no directory, so dir is returned and refused.
    std::error_code fault;
    if (!fs::exists(fs::symlink_status(dir, fault)))
        return "";
    if (!fs::is_directory(fs::symlink_status(dir, fault)))
        return dir;
    for (const fs::directory_entry& e : fs::directory_iterator(dir, fault)) {
        const std::string name = e.path().filename().string();
        // Only the name is compared, so an entry named like a course file passes whatever it
        // holds.
        if (std::none_of(files.begin(), files.end(),
                         [&](const OutputFile& f) { return f.name == name; }))
            return e.path().string();
    }
    // When the folder cannot be opened the loop runs zero times; returning dir keeps that from
    // looking like an empty folder.
    return fault ? dir : "";
}

}  // namespace

// The course is made in memory first, then the folder is checked against its file names, and only
// then is anything written. A failure in these steps returns 1.
int generate(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string dir;
    std::uint64_t seed = 0;
    bool seeded = false;
    std::vector<int> topics;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // An option that comes last without its value matches no branch and is reported as
        // unknown.
        const bool has_value = i + 1 < args.size();
        std::string fault;
        if (args[i] == "-o" && has_value) {
            dir = args[++i];
        } else if (args[i] == "--seed" && has_value) {
            // The ++i steps onto the value, so args[i] in the message is what was typed and the
            // loop's own ++i moves past it.
            if (!parse_seed(args[++i], seed))
                return usage_error(err, "generate",
                                   "--seed takes a whole number 1.." +
                                       std::to_string(pc::MAX_COURSE_SEED) + ", not " + args[i]);
            seeded = true;
        } else if (args[i] == "--topics" && has_value) {
            if (!parse_topics(args[++i], topics, fault))
                return usage_error(err, "generate", fault);
        } else {
            return usage_error(err, "generate", "what is " + args[i] + "?");
        }
    }
    if (dir.empty())
        return usage_error(err, "generate", "no -o DIR");
    if (!seeded) {
        std::random_device device;
        // The remainder is 0..999,999,998; adding 1 keeps out 0, which --seed refuses.
        seed = 1 + device() % MAX_CHOSEN_SEED;
    }
    std::vector<OutputFile> files;
    std::vector<Message> messages;
    const bool made = make_course_disk(seed, topics, files, messages);
    // Messages are printed before the result is tested, so those of a course that was made are
    // shown too.
    for (const Message& m : messages)
        err << format_message(m) << "\n";
    if (!made)
        return 1;
    const std::string other = other_file(dir, files);
    if (!other.empty()) {
        // other equal to dir means the folder itself is the trouble; otherwise it is the path of
        // an entry in it.
        err << other << ": error: "
            << (other == dir ? "is not a folder generate can fill"
                             : "is no file of a course disk: generate writes into an empty "
                               "folder, or one that holds a course disk")
            << "\n";
        return 1;
    }
    std::string where, fault;
    if (!write_files(dir, files, where, fault)) {
        err << where << ": error: " << fault << "\n";
        return 1;
    }
    out << "wrote the course of seed " << seed << " (" << files.size() << " files) to " << dir
        << (seeded ? ""
                   : "; 'quad-disk generate --seed " + std::to_string(seed) + "' makes it again")
        << "\n";
    return 0;
}

}  // namespace quad_disk
