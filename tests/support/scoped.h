// SPDX-License-Identifier: GPL-3.0-or-later
// What a test changes of the process for one scope, put back when it ends:
// the working directory, environment variables. Tests of one binary share the
// process, so whatever one leaves changed, the next inherits.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace qc_test {

// The working directory set to a folder; the old one back at the end.
class InFolder {
  public:
    explicit InFolder(const std::filesystem::path& folder)
        : home_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;
    ~InFolder() {
        std::error_code ec;
        std::filesystem::current_path(home_, ec);
    }

  private:
    std::filesystem::path home_;
};

// Environment variables set or unset; the old values (or their absence) back
// at the end.
class Environment {
  public:
    Environment() = default;
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;
    void set(const char* name, const std::string& value) {
        save(name);
        setenv(name, value.c_str(), 1);
    }
    void unset(const char* name) {
        save(name);
        unsetenv(name);
    }
    ~Environment() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->had)
                setenv(it->name, it->value.c_str(), 1);
            else
                unsetenv(it->name);
        }
    }

  private:
    void save(const char* name) {
        const char* old = std::getenv(name);
        saved_.push_back({name, old != nullptr, old != nullptr ? old : ""});
    }
    struct Saved {
        const char* name;
        bool had;
        std::string value;
    };
    std::vector<Saved> saved_;
};

}  // namespace qc_test
