#pragma once
// The 24 screens of the program, registered by name and number in a fixed order.
#include "platform/ui/form.h"
#include "platform/ui/screens.h"

namespace zoo {

// Registers every screen with the registry of the running program.
void registruj_obrazovky(platform::ui::ScreenRegistry& r);

// A screen of the registry that is not built yet. So that a child who reaches it
// is never left on an empty screen, it says so and goes back to the map; the
// credits, which end the program, end it at once.
void zatim_nehotovo(platform::ui::Form& f, bool konec);

template <int N>
class Rozpracovana : public platform::ui::Form {
public:
    void Form_Activate() override { zatim_nehotovo(*this, N == 18); }
};

}  // namespace zoo
