#pragma once
// The classic error number a call raises.
#include <functional>

#include "platform/runtime/runtime_error.h"

namespace zoo_test {

// The runtime error number that f raises, or 0.
inline int errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const platform::RuntimeError& e) {
        return e.number();
    }
    return 0;
}

}  // namespace zoo_test
