// SPDX-License-Identifier: GPL-3.0-or-later
// The program in a web page, where the page is the only backend there is, with
// the course generator for ?course=N.
#include "app/program_main.h"
#include "platform/web/web_backend.h"
#include "quad-disk/course_disk.h"

int main(int argc, char** argv) {
    return program_main(argc, argv,
                        {pc::make_web_backend, nullptr, quad_disk::write_compiled_course});
}
