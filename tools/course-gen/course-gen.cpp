// SPDX-License-Identifier: GPL-3.0-or-later
// course-gen: writes the bundled course as record-file source, one file a topic.
//   course-gen [--seed N] [-o DIR]
// The same seed always gives the same course, byte for byte; the repository's
// course/ folder is the output of the default seed.
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "course-gen/course.h"
#include "course-gen/source.h"

namespace {

int usage() {
    std::cerr << "usage: course-gen [--seed N] [-o DIR]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    unsigned long long seed = course::BUNDLED_SEED;
    std::filesystem::path out = "course";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--seed" && i + 1 < argc) {
            char* end = nullptr;
            seed = std::strtoull(argv[++i], &end, 10);
            if (*end != '\0') {
                return usage();
            }
        } else if (arg == "-o" && i + 1 < argc) {
            out = argv[++i];
        } else {
            return usage();
        }
    }
    try {
        const course::Course c = course::make_course(seed);
        std::filesystem::create_directories(out);
        for (const auto& files : c.topics) {
            std::ofstream f(out / course::source_file_name(files), std::ios::binary);
            f << course::topic_source(files);
            if (!f) {
                std::cerr << "course-gen: cannot write " << course::source_file_name(files) << "\n";
                return 1;
            }
        }
    } catch (const std::exception& e) {
        std::cerr << "course-gen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
