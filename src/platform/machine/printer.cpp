// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/machine/printer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "platform/host/score_file.h"
#include "platform/host/spooler.h"
#include "platform/machine/machine.h"

namespace pc {
namespace {

// Numbers grow past four digits rather than run out: a report is never lost
// for want of a name. Past this one (a name no run of the tutor reaches, but
// one a person can make) the lowest free number is taken instead.
constexpr long long MAX_REPORT_NUMBER = 999'999'999'999LL;
// Names tried before giving up, so that a folder full of reports cannot hold
// the program for long.
constexpr long long MAX_TRIES = 1'000'000;

// The number of a report-N.txt name, or 0 for any other name.
long long report_number(std::string_view name) {
    constexpr std::string_view HEAD = "report-", TAIL = ".txt";
    if (name.size() <= HEAD.size() + TAIL.size() || name.substr(0, HEAD.size()) != HEAD ||
        name.substr(name.size() - TAIL.size()) != TAIL)
        return 0;
    std::string_view digits = name.substr(HEAD.size(), name.size() - HEAD.size() - TAIL.size());
    long long n = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    const bool whole =
        ec == std::errc() && end == digits.data() + digits.size() && digits[0] != '-';
    return whole && n <= MAX_REPORT_NUMBER ? n : 0;
}

// The number after the highest report already in the folder.
long long next_number(const std::string& folder) {
    long long highest = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        highest = std::max(highest, report_number(entry.path().filename().string()));
    return highest < MAX_REPORT_NUMBER ? highest + 1 : 1;
}

std::string base_name(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

}  // namespace

bool Printer::open() {
    discard();
    error_ = 0;
    path_.clear();
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    // O_EXCL: a report written meanwhile by another run is never overwritten;
    // O_NOFOLLOW: nor is a file a link in the folder points at.
    long long n = next_number(folder_);
    // A folder that could not be made says why (read-only, not allowed), not
    // that the report's file is missing from it.
    int why = ec.value();
    for (long long tries = 0; !ec && tries < MAX_TRIES;
         ++tries, n = n < MAX_REPORT_NUMBER ? n + 1 : 1) {
        char name[32];
        std::snprintf(name, sizeof name, "report-%04lld.txt", n);
        std::string path = folder_ + "/" + name;
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0) {
            why = errno;
            if (why == EEXIST)
                continue;
            break;
        }
        file_ = fdopen(fd, "wb");
        if (file_ == nullptr) {
            ::close(fd);
            std::remove(path.c_str());
            break;
        }
        path_ = path;
        return true;
    }
    std::fprintf(stderr, "quad-crusher: the report could not be written in %s: %s\n",
                 downloads_ ? "the page's memory" : folder_.c_str(),
                 why == EEXIST ? "no free report name" : std::strerror(why));
    return false;
}

void Printer::write(const char* text, int length) {
    if (file_ == nullptr || text == nullptr)
        return;
    for (int i = 0; i < length && error_ == 0; ++i) {
        if ((text[i] == '\n' && std::fputc('\r', file_) == EOF) ||
            std::fputc(text[i], file_) == EOF)
            error_ = errno != 0 ? errno : EIO;
    }
}

Printed Printer::close() {
    if (file_ == nullptr)
        return Printed::failed;
    errno = 0;
    if (std::fclose(file_) != 0 && error_ == 0)
        error_ = errno != 0 ? errno : EIO;
    file_ = nullptr;
    if (error_ != 0) {
        std::remove(path_.c_str());
        std::fprintf(stderr, "quad-crusher: the report could not be written to %s: %s\n",
                     (downloads_ ? base_name(path_) : path_).c_str(), std::strerror(error_));
        path_.clear();
        return Printed::failed;
    }
    if (downloads_)
        std::fprintf(stderr, "quad-crusher: %s offered as a download\n", base_name(path_).c_str());
    else
        std::fprintf(stderr, "quad-crusher: report saved in %s\n", path_.c_str());
    if (!spool_)
        return Printed::saved;
    // The time lp takes passes on the program's clock, so that a window goes
    // on showing itself and taking events while lp runs.
    const std::string not_spooled = spool_report(path_, [](std::int64_t ns) { charge(ns); });
    if (not_spooled.empty())
        return Printed::printed;
    std::fprintf(stderr, "quad-crusher: lp could not print %s: %s\n", base_name(path_).c_str(),
                 not_spooled.c_str());
    return Printed::not_printed;
}

void Printer::discard() {
    if (file_ == nullptr)
        return;
    std::fclose(file_);
    file_ = nullptr;
    std::remove(path_.c_str());
    path_.clear();
}

std::string Printer::scores_file() const {
    return folder_ + "/" + SCORES_FILE;
}

}  // namespace pc
