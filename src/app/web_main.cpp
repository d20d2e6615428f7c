// SPDX-License-Identifier: GPL-3.0-or-later
// The program in a web page, where the page is the only backend there is.
#include "app/program_main.h"
#include "platform/web/web_backend.h"

int main(int argc, char** argv) {
    return program_main(argc, argv, {pc::make_web_backend, nullptr});
}
