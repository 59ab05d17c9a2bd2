#pragma once
#include <memory>

#include "platform/backend/backend.h"
#include "platform/backend/options.h"

namespace platform {

// The headless backend for --headless, else the SDL window (throws BackendError
// when no window can be opened).
std::unique_ptr<Backend> makeBackend(const Options& options);

}  // namespace platform
