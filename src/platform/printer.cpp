#include "platform/printer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

extern char** environ;

namespace pc {
namespace {

// Numbers grow past four digits rather than run out: a report is never lost
// for want of a name.
constexpr int MAX_REPORTS = 99'999'999;

// The number after the highest report-NNNN.txt already in the folder.
int next_number(const std::string& folder) {
    int highest = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::string name = entry.path().filename().string();
        int n = 0;
        char tail = 0;
        if (std::sscanf(name.c_str(), "report-%d.tx%c", &n, &tail) == 2 && tail == 't' &&
            n > highest && n <= MAX_REPORTS)
            highest = n;
    }
    return highest + 1;
}

// Hands the file to the print spooler: lp with the path, no shell between. The
// path is made absolute so that no folder name can pass for an option.
// A web page has none (it offers the report as a download instead).
#ifdef __EMSCRIPTEN__
bool spool(const std::string&) {
    return false;
}
#else
bool spool(const std::string& relative) {
    std::error_code ec;
    std::string path = std::filesystem::absolute(relative, ec).string();
    if (ec)
        return false;
    const char* argv[] = {"lp", path.c_str(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, "lp", nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
        return false;
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
#endif

}  // namespace

bool Printer::open() {
    discard();
    failed_ = false;
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    // O_EXCL: a report written meanwhile by another run is never overwritten.
    for (int n = next_number(folder_); n <= MAX_REPORTS; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "report-%04d.txt", n);
        std::string path = folder_ + "/" + name;
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            break;
        }
        file_ = fdopen(fd, "wb");
        path_ = path;
        return file_ != nullptr;
    }
    std::fprintf(stderr, "quad-crusher: the report could not be written in %s\n", folder_.c_str());
    return false;
}

void Printer::write(const char* text, int length) {
    if (file_ == nullptr || text == nullptr)
        return;
    for (int i = 0; i < length; ++i) {
        if (text[i] == '\n' && std::fputc('\r', file_) == EOF)
            failed_ = true;
        if (std::fputc(text[i], file_) == EOF)
            failed_ = true;
    }
}

bool Printer::close() {
    if (file_ == nullptr)
        return false;
    if (std::fclose(file_) != 0)
        failed_ = true;
    file_ = nullptr;
    if (failed_) {
        std::fprintf(stderr, "quad-crusher: the report could not be written to %s\n",
                     path_.c_str());
        return false;
    }
    std::fprintf(stderr, "quad-crusher: report saved in %s\n", path_.c_str());
    if (spool_ && !spool(path_))
        std::fprintf(stderr, "quad-crusher: lp could not print %s\n", path_.c_str());
    return true;
}

void Printer::discard() {
    if (file_ != nullptr)
        std::fclose(file_);
    file_ = nullptr;
}

}  // namespace pc
