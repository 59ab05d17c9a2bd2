#pragma once
// Syllable counts (frm_hra5): the word store in its four blocks, the round of
// twelve words and the word test.
#include <array>
#include <string>
#include <vector>

namespace zoo::hra5 {

inline constexpr int kPolozek = 102;
inline constexpr int kSlov = 12;

struct polozka {
    std::string slovo;
    int slabik = 0;  // 1..4; 0 leaves the entry empty
    bool prazdna() const { return slovo.empty() || slabik == 0; }
};

// The block of item numbers (from 1) that deals the words of one syllable count.
struct blok {
    int od, po;
};
inline constexpr std::array<blok, 4> kBloky = {{{1, 30}, {31, 61}, {62, 93}, {94, 102}}};

// Entry k - 1 is item k. A count that is not a whole number from 1 to 4 leaves
// its entry empty.
std::vector<polozka> nacti_data(const std::string& soubor);
// Every block can deal its three words, whatever the blocks before it dealt.
bool lze_rozdat(const std::vector<polozka>& polozky);
// Three words from each block, then shuffled over the twelve places.
std::array<polozka, kSlov> vyber_otazky(const std::vector<polozka>& polozky);
// A word without a symbol (0) is always wrong.
inline bool slovo_spravne(int slabik, int odpoved) { return odpoved != 0 && slabik == odpoved; }

}  // namespace zoo::hra5
