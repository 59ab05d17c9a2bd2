#pragma once
// Odd word out and group word (frm_hra13): the item store, the round, the row test
// and the pop-up's answer.
#include <array>
#include <string>
#include <vector>

namespace zoo::hra13 {

inline constexpr int kPolozek = 46;
inline constexpr int kRadku = 10;

struct polozka {
    std::string skupina;             // the group word
    std::string liche;               // the odd word
    std::array<std::string, 4> cleny;
    // The five row words are non-empty, none stands inside another, and none holds a
    // comma or begins with a blank, so a row can always be built and read back word by
    // word. Any other item is never dealt.
    bool pouzitelna() const;
};

std::vector<polozka> nacti_data(const std::string& soubor);
// Ten usable items with different group words.
bool lze_rozdat(const std::vector<polozka>& polozky);

struct kolo {
    std::array<int, kRadku> polozka_radku{};    // row i's item (the Tag of otazka(i))
    std::array<std::string, kRadku> radek;      // row i's five words, ", " between, one blank after
    std::array<int, kRadku> polozka_skupiny{};  // the item of the group word beside row i, shuffled
};
kolo vyber_otazky(const std::vector<polozka>& polozky);

// Row test: its own group word beside it and exactly its odd word underlined.
bool radek_spravne(int skupina_vedle, int polozka_radku, const std::string& podtrzene,
                   const std::vector<polozka>& polozky);
std::string spravna_odpoved(int skupina_vedle, int polozka_radku, const std::string& podtrzene,
                            const std::vector<polozka>& polozky);

}  // namespace zoo::hra13
