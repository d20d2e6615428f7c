// The executable's edge: the backends this build has, then the lesson.
#include "app/demo.h"
#include "app/start_up.h"
#include "lesson/random.h"
#include "platform/boot.h"
#include "platform/pc.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/web_backend.h"
#else
#include "platform/headless/headless_backend.h"
#include "platform/sdl/sdl_backend.h"
#endif

namespace {

#ifdef __EMSCRIPTEN__
// In a web page the page is the only backend there is.
constexpr pc::BackendMakers BACKENDS = {pc::make_web_backend, nullptr};
#else
constexpr pc::BackendMakers BACKENDS = {pc::make_sdl_backend, pc::make_headless_backend};
#endif

}  // namespace

int main(int argc, char** argv) {
    int status = pc::boot(argc, argv, BACKENDS, START_SEED);
    if (status >= 0)
        return status;
    if (pc::demo_name() != nullptr)
        run_demo(pc::demo_name());
    start_program();
    pc::exit_program(1);
}
