#include "platform/sdl/sdl_backend.h"

#include <cstdio>

namespace pc {

std::unique_ptr<Backend> make_sdl_backend(Machine&) {
    std::fprintf(stderr, "quad-crusher: the window is not built yet; use --backend headless\n");
    return nullptr;
}

}  // namespace pc
