// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program_main.h"

#include "app/demo.h"
#include "app/start_up.h"
#include "lesson/random.h"
#include "platform/pc.h"

// Boots first; a status of zero or more ends the run there, while a negative one leads on to the
// demo or lesson.
int program_main(int argc, char** argv, const pc::BackendMakers& backends) {
    const int status = pc::boot(argc, argv, backends, START_SEED);
    if (status >= 0)
        return status;
    if (pc::demo_name() != nullptr)
        run_demo(pc::demo_name());
    start_program();
    pc::exit_program(1);
}
