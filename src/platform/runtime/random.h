#pragma once
// The one random generator of the program. "Reseed from the clock" (Randomize)
// mixes the runtime clock into the current state rather than replacing it, so two
// reseeds within the same millisecond still give different draws. Tests fix the
// seed with setRandomSeed() and get the same rounds every time.
#include <cstdint>

namespace platform {

// Rnd: a number in [0, 1).
float Rnd();
// Randomize: mixes the runtime clock into the generator's state.
void Randomize();
// A whole number from lo to hi inclusive, every value equally likely.
int RandomBetween(int lo, int hi);
// Puts the generator into a fixed state.
void setRandomSeed(std::uint64_t seed);

}  // namespace platform
