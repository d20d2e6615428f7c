// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/machine/dos_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "platform/host/host_file.h"

namespace pc {

// DOS names become host descriptors here, and descriptors become handles. find_dos_files gives the
// candidates in order, and each is tried through open_inside. FileTable then wraps the descriptor
// in a stdio stream whose slot number is the handle, while read_font_file uses its descriptor
// directly and closes it.
int open_dos_file(std::string_view dos_path, const DosDrives& drives) {
    for (const HostFile& file : find_dos_files(dos_path, drives)) {
        int fd = open_inside(file.folder, file.path);
        if (fd >= 0)
            return fd;
    }
    return -1;
}

int open_font_file(std::string_view name, const DosDrives& drives, std::size_t bytes,
                   std::string& note) {
    note.clear();
    int first = -1;
    std::string first_path;
    long long first_size = 0;
    for (const HostFile& file : find_dos_files(name, drives)) {
        int fd = open_inside(file.folder, file.path);
        struct stat st {};
        if (fd < 0 || fstat(fd, &st) != 0) {
            if (fd >= 0)
                close(fd);
            continue;
        }
        // With bytes = 2048, a 1024-byte file found first is only held in first. A later one of
        // 2048 bytes closes it, fills note and is returned. If none matches, the held one is
        // returned and note stays empty.
        if (static_cast<std::size_t>(st.st_size) == bytes) {
            if (first >= 0) {
                close(first);
                note = first_path + " is " + std::to_string(first_size) + " bytes, not " +
                       std::to_string(bytes) + ": took " + file.path + " instead";
            }
            return fd;
        }
        if (first >= 0) {
            close(fd);
            continue;
        }
        first = fd;
        first_path = file.path;
        first_size = static_cast<long long>(st.st_size);
    }
    return first;
}

bool read_font_file(std::string_view name, const DosDrives& drives, std::uint8_t* font,
                    std::size_t size) {
    std::string note;
    int fd = open_font_file(name, drives, size, note);
    if (fd < 0)
        return false;
    // Zeroed before reading, so a file that ends early leaves the rest of the font blank.
    std::memset(font, 0, size);
    for (std::size_t got = 0; got < size;) {
        ssize_t n = ::read(fd, font + got, size - got);
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    close(fd);
    return true;
}

// Takes over fd whatever happens: the stream owns it on success, and it is closed when the table
// is full or fdopen fails.
int FileTable::adopt(int fd) {
    for (std::size_t handle = 0; handle < MAX_FILES; ++handle)
        if (files_[handle] == nullptr) {
            std::FILE* f = fdopen(fd, "rb");
            if (f == nullptr)
                break;
            files_[handle] = f;
            return static_cast<int>(handle);
        }
    ::close(fd);
    return -1;
}

int FileTable::open(std::string_view dos_path, const DosDrives& drives) {
    int fd = open_dos_file(dos_path, drives);
    return fd < 0 ? -1 : adopt(fd);
}

int FileTable::open_font(std::string_view name, const DosDrives& drives, std::size_t bytes,
                         std::string& note) {
    int fd = open_font_file(name, drives, bytes, note);
    return fd < 0 ? -1 : adopt(fd);
}

std::FILE* FileTable::file(int handle) const {
    if (handle < 0 || handle >= MAX_FILES)
        return nullptr;
    return files_[static_cast<std::size_t>(handle)];
}

int FileTable::read(int handle, void* buffer, int count) {
    std::FILE* f = file(handle);
    if (f == nullptr || buffer == nullptr || count < 0)
        return -1;
    std::size_t n = std::fread(buffer, 1, static_cast<std::size_t>(count), f);
    // A short count is no failure: bytes read before an error are still returned, and 0 without an
    // error means the end of the file.
    if (n == 0 && std::ferror(f))
        return -1;
    return static_cast<int>(n);
}

bool FileTable::seek(int handle, long offset) {
    std::FILE* f = file(handle);
    return f != nullptr && offset >= 0 && std::fseek(f, offset, SEEK_SET) == 0;
}

void FileTable::close(int handle) {
    // file() gives null for a bad or closed handle, so closing twice does nothing. The slot must
    // go back to null, as that is what marks it free for adopt.
    if (std::FILE* f = file(handle)) {
        std::fclose(f);
        files_[static_cast<std::size_t>(handle)] = nullptr;
    }
}

void FileTable::close_all() {
    for (int handle = 0; handle < MAX_FILES; ++handle)
        close(handle);
}

}  // namespace pc
