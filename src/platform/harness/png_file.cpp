// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/harness/png_file.h"

#include <fcntl.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "platform/hardware/cga.h"

namespace pc {

namespace {

// The file is written as a report is: never through a link left in its place,
// and only when what is there is a plain file (a FIFO would hold the run).
std::FILE* open_picture(const std::string& path) {
    const int fd = ::open(path.c_str(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0)
        return nullptr;
    struct stat status {};
    const int flags = fcntl(fd, F_GETFL);
    std::FILE* out = fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && flags >= 0 &&
                             fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0
                         ? fdopen(fd, "wb")
                         : nullptr;
    if (out == nullptr)
        ::close(fd);
    return out;
}

}  // namespace

bool save_png(const std::string& path, const std::uint8_t* video) {
    std::FILE* out = open_picture(path);
    if (out == nullptr)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    bool ok = info != nullptr;
    if (ok && setjmp(png_jmpbuf(png)) != 0)
        ok = false;
    else if (ok) {
        png_init_io(png, out);
        // Two bits a pixel, leftmost pixel in the high bits: exactly the CGA's
        // row format, so the rows go out as they lie in video memory.
        png_set_IHDR(png, info, FRAME_WIDTH, FRAME_HEIGHT, 2, PNG_COLOR_TYPE_PALETTE,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_color palette[4];
        for (int i = 0; i < 4; ++i)
            palette[i] = {static_cast<png_byte>(PALETTE_RGB[i] >> 16),
                          static_cast<png_byte>(PALETTE_RGB[i] >> 8),
                          static_cast<png_byte>(PALETTE_RGB[i])};
        png_set_PLTE(png, info, palette, 4);
        png_write_info(png, info);
        for (int row = 0; row < FRAME_HEIGHT; ++row)
            png_write_row(png, video + frame_row_offset(row));
        png_write_end(png, nullptr);
    }
    png_destroy_write_struct(&png, info != nullptr ? &info : nullptr);
    ok = std::fclose(out) == 0 && ok;
    if (!ok)
        std::remove(path.c_str());  // no picture cut short is left behind
    return ok;
}

}  // namespace pc
