#pragma once
// Calling the rabbit guide from any screen.
#include <string>

namespace platform::ui {
class Form;
}

namespace zoo {

// Records the caller, the entrance flag and the side of the bubble's tail in the
// shared globals, paints the caller's picture (and on wide screens the border
// strips beside it) onto the guide screen, silences the shared sound player, shows
// the guide with the command words in its tag and hides the caller. Returns at
// once: the guide's entrance and bubble follow when its activation runs.
//
//   volajici: the calling screen (every caller passes itself);
//   prichod:  play the rabbit's entrance before the bubble;
//   prikazy:  comma-separated command words without blanks, "HRA,MAPA,NIC";
//   strana:   "ZLEVA", "ZPRAVA" or "CENTR".
void zavolej_kralika(platform::ui::Form& volajici, bool prichod, const std::string& prikazy,
                     const std::string& strana);

}  // namespace zoo
