/*
 * Keeps host files open for reading behind small handles, each an index into files_, where a null
 * entry is a free slot. open takes the lowest free slot, and read, seek and close look the handle
 * up through file, so one that is out of range or names a free slot fails or does nothing.
 */
#include "platform/dos_files.h"

#include <sys/stat.h>

namespace pc {

int FileTable::open(const std::string& host_path) {
    struct stat info;
    if (stat(host_path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return -1;
    for (int handle = 0; handle < MAX_FILES; ++handle)
        if (files_[static_cast<std::size_t>(handle)] == nullptr) {
            std::FILE* f = std::fopen(host_path.c_str(), "rb");
            if (f == nullptr)
                return -1;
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
    // A short count, or 0 at the end of the file, is a normal result; -1 needs an error with
    // nothing read.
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
