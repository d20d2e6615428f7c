#include "app/demo.h"
#include "app/start_up.h"
#include "platform/pc.h"

int main(int argc, char** argv) {
    int status = pc::boot(argc, argv);
    if (status >= 0)
        return status;
    if (pc::demo_name() != nullptr)
        run_demo(pc::demo_name());
    start_program();
    pc::exit_program(1);
}
