/*
 * Draws the letters of a round and turns letter numbers into sound paths, answers and comparisons.
 */
#include "games/typed/pismena.h"

#include "app/spolecne.h"
#include "platform/runtime/text.h"

namespace zoo {

namespace text = platform::text;

std::string zvuk_pismena(int n) { return cesta_dat + "\\hry\\abc\\" + std::to_string(n) + ".WAV"; }

std::array<int, kPismenBoxu> vyber_pismena() {
    std::array<int, kPismenBoxu> p{};
    for (int b = 0; b < kPismenBoxu; ++b) {
        int n;
        do {
            n = nahodne_cislo(1, 26);
        } while ((b >= 1 && n == p[b - 1]) || (b >= 2 && n == p[b - 2]));
        p[b] = n;
    }
    return p;
}

bool pismeno_napsano(const std::string& t, int n) {
    // Code 96 + n gives "a" for 1 and "z" for 26.
    return text::UCase(text::Trim(t)) == text::UCase(text::Chr(static_cast<char32_t>(96 + n)));
}

std::string pismena_radku(int a, int b, int c) {
    auto z = [](int n) { return text::Chr(static_cast<char32_t>(96 + n)); };
    return z(a) + " " + z(b) + " " + z(c);
}

}  // namespace zoo
