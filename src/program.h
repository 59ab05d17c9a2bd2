#pragma once
// Starting the program: the screens registered, the start-up screen created first.
// main.cpp and the scenario tests start it the same way.
#include "platform/ui/application.h"

namespace zoo {

// Registers the screens and runs the start-up screen until the program ends.
int spust_program(platform::ui::Application& app);

}  // namespace zoo
