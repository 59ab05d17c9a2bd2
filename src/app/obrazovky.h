#pragma once
// The 24 screens of the program, registered by name and number in a fixed order.
#include "platform/ui/form.h"
#include "platform/ui/screens.h"

namespace zoo {

// Registers every screen with the registry of the running program.
void registruj_obrazovky(platform::ui::ScreenRegistry& r);

// A screen of the registry that is not built yet: an empty form under its name.
template <int N>
class Rozpracovana : public platform::ui::Form {};

}  // namespace zoo
