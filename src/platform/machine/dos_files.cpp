// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/machine/dos_files.h"

#include <unistd.h>

#include <cstring>

#include "platform/host/host_file.h"

namespace pc {

int open_dos_file(std::string_view dos_path, const DosDrives& drives) {
    for (const HostFile& file : find_dos_files(dos_path, drives)) {
        int fd = open_inside(file.folder, file.path);
        if (fd >= 0)
            return fd;
    }
    return -1;
}

bool read_font_file(std::string_view name, const DosDrives& drives, std::uint8_t* font,
                    std::size_t size) {
    int fd = open_dos_file(name, drives);
    if (fd < 0)
        return false;
    std::string bytes;
    bool whole = read_bounded(fd, size, bytes) && bytes.size() == size;
    close(fd);
    if (whole)
        std::memcpy(font, bytes.data(), size);
    return whole;
}

int FileTable::open(std::string_view dos_path, const DosDrives& drives) {
    for (int handle = 0; handle < MAX_FILES; ++handle)
        if (files_[static_cast<std::size_t>(handle)] == nullptr) {
            int fd = open_dos_file(dos_path, drives);
            std::FILE* f = fd >= 0 ? fdopen(fd, "rb") : nullptr;
            if (f == nullptr) {
                if (fd >= 0)
                    ::close(fd);
                return -1;
            }
            files_[static_cast<std::size_t>(handle)] = f;
            return handle;
        }
    return -1;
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
    if (n == 0 && std::ferror(f))
        return -1;
    return static_cast<int>(n);
}

bool FileTable::seek(int handle, long offset) {
    std::FILE* f = file(handle);
    return f != nullptr && offset >= 0 && std::fseek(f, offset, SEEK_SET) == 0;
}

void FileTable::close(int handle) {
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
