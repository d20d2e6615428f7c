// SPDX-License-Identifier: GPL-3.0-or-later
// The program on a desktop: a window by default, no display on request, and the
// course generator for --course-seed.
#include "app/program_main.h"
#include "platform/headless/headless_backend.h"
#include "platform/sdl/sdl_backend.h"
#include "quad-disk/course_disk.h"

int main(int argc, char** argv) {
    return program_main(
        argc, argv,
        {pc::make_sdl_backend, pc::make_headless_backend, quad_disk::write_course_disk});
}
