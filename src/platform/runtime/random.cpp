/*
 * Turns the 64-bit outputs of one process-wide xoshiro256** state into floats and bounded
 * integers. Both ways of seeding expand a single number through splitmix. Every draw and reseed
 * changes the shared state, so results depend on call order.
 */
#include "platform/runtime/random.h"

#include "platform/runtime/event_loop.h"

namespace platform {

namespace {

std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// xoshiro256**
struct Generator {
    std::uint64_t s[4];
    explicit Generator(std::uint64_t seed) { reseed(seed); }
    void reseed(std::uint64_t seed) {
        // splitmix advances seed by reference, so the four words differ even for seed 0; an
        // all-zero state would yield zeros forever.
        for (auto& w : s) w = splitmix(seed);
    }
    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::uint64_t next() {
        std::uint64_t result = rotl(s[1] * 5, 7) * 9;
        std::uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = rotl(s[3], 45);
        return result;
    }
};

Generator& gen() {
    static Generator g(0x5EED5EED12345678ull);
    return g;
}

}  // namespace

void setRandomSeed(std::uint64_t seed) { gen().reseed(seed); }

void Randomize() {
    Generator& g = gen();
    std::uint64_t mix = g.next() ^ static_cast<std::uint64_t>(GetTickCount()) * 0x9E3779B97F4A7C15ull;
    g.reseed(mix);
}

float Rnd() {
    // 24 random bits: every float of the form k / 2^24, strictly below 1.
    return static_cast<float>(gen().next() >> 40) * (1.0f / 16777216.0f);
}

int RandomBetween(int lo, int hi) {
    if (hi < lo) return lo;
    // Widened to 64 bits, so the full int range gives 2^32 without overflow.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
    // Rejection keeps every value equally likely.
    std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    // limit is a multiple of span. For span 6, UINT64_MAX % 6 is 3, so the top four values are
    // redrawn.
    std::uint64_t r;
    do r = gen().next();
    while (r >= limit);
    return static_cast<int>(static_cast<std::int64_t>(lo) + static_cast<std::int64_t>(r % span));
}

}  // namespace platform
