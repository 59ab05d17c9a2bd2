#include "games/drag/slabiky.h"

#include <algorithm>
#include <set>

#include "app/spolecne.h"
#include "games/data_hry.h"

namespace zoo::hra5 {

std::vector<polozka> nacti_data(const std::string& soubor) {
    return nacti_polozky<polozka>(soubor, kPolozek, [](DatovySoubor& f) {
        std::string slovo = f.pole();
        const auto n = cele_cislo(f.pole(), 1, 4);
        return n ? polozka{std::move(slovo), static_cast<int>(*n)} : polozka{};
    });
}

namespace {

std::set<std::string> slova_bloku(const std::vector<polozka>& polozky, const blok& b) {
    std::set<std::string> s;
    // Bounded by the list's size too, so a short list merely gives smaller sets. A repeated word
    // counts once, as a round can use it only once.
    for (int k = b.od; k <= b.po && k <= static_cast<int>(polozky.size()); ++k)
        if (!polozky[k - 1].prazdna()) s.insert(polozky[k - 1].slovo);
    return s;
}

}  // namespace

bool lze_rozdat(const std::vector<polozka>& polozky) {
    // A word drawn again when it stands anywhere in the round, so the blocks before
    // may have taken up to three of this block's words each.
    std::vector<std::set<std::string>> bloky;
    for (const blok& b : kBloky) bloky.push_back(slova_bloku(polozky, b));
    for (std::size_t b = 0; b < bloky.size(); ++b) {
        std::size_t zabrano = 0;
        for (std::size_t e = 0; e < b; ++e) {
            std::size_t spolecna = 0;
            for (const auto& s : bloky[e]) spolecna += bloky[b].count(s);
            // An earlier block deals three words, so it takes at most three of this one's. Sharing
            // 5, 1 and 0 words with the blocks before gives 3 + 1 + 0 = 4, and this block then
            // needs 7 different words.
            zabrano += std::min<std::size_t>(3, spolecna);
        }
        if (bloky[b].size() < zabrano + 3) return false;
    }
    return true;
}

std::array<polozka, kSlov> vyber_otazky(const std::vector<polozka>& polozky) {
    zamichej();
    std::array<polozka, kSlov> slova;
    for (int i = 0; i < kSlov; ++i) {
        // Place 7 gives block 7 / 3 = 2, items 62 to 93. The list must reach the last block's end,
        // item 102, as the one from nacti_data does.
        const blok& b = kBloky[i / 3];
        // The place was just emptied, so an empty entry is drawn again.
        for (;;) {
            const polozka& p = polozky[nahodne_cislo(b.od, b.po) - 1];
            bool uz_je = false;
            for (int j = 0; j <= i && !uz_je; ++j) uz_je = slova[j].slovo == p.slovo;
            if (!uz_je && !p.prazdna()) {
                slova[i] = p;
                break;
            }
        }
    }
    // Up to here places 0 to 2 hold the first block's words, 3 to 5 the second's and so on;
    // without the swaps a word's place would tell its block.
    for (int k = 0; k < 100; ++k) {
        int a = nahodne_cislo(0, kSlov - 1);
        int c = nahodne_cislo(0, kSlov - 1);
        std::swap(slova[a], slova[c]);
    }
    return slova;
}

}  // namespace zoo::hra5
