#pragma once
// Speech through espeak-ng (voice "en", speed 150), run as a child process with its
// text as an argument (never through a shell). espeak-ng gives the same samples for
// the same arguments, so the tree stays deterministic.
#include <string>

#include "mkdata/wav.h"

namespace mkdata {

// Speaks text into 16-bit mono PCM; scratch files go to tmpDir. Throws
// std::runtime_error when espeak-ng cannot be run or fails.
Pcm speak(const std::string& text, const std::string& tmpDir);

}  // namespace mkdata
