/*
 * Turns the parsed options into one owned backend; the full-screen flag has no effect once the
 * headless one is chosen.
 */
#include "platform/backend/sdl/make_backend.h"

#include "platform/backend/headless_backend.h"
#include "platform/backend/sdl/sdl_backend.h"

namespace platform {

std::unique_ptr<Backend> makeBackend(const Options& options) {
    if (options.headless) return std::make_unique<HeadlessBackend>(options.screen);
    return std::make_unique<Sdl2Backend>(options.screen, options.fullscreen);
}

}  // namespace platform
