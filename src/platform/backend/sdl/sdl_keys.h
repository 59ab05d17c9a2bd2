#pragma once
// SDL keys to classic virtual-key codes.
#include <SDL.h>

namespace platform::sdl {

// 0 for a key the classic set has no code for.
int virtualKey(const SDL_Keysym& key);

}  // namespace platform::sdl
