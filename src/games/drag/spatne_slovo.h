#pragma once
// Wrong word and correction (frm_hra15): the item store, the round, the row test
// and the pop-up's answer.
#include <array>
#include <string>
#include <vector>

namespace zoo::hra15 {

inline constexpr int kPolozek = 100;
inline constexpr int kRadku = 10;

struct polozka {
    std::string spatne;   // the word of the sentence to underline
    std::string veta;     // the sentence without its final period
    std::string spravne;  // the word to type
    // Every field filled and the wrong word in its sentence (the round relies on it
    // never to deal an item twice). Any other item is never dealt.
    bool pouzitelna() const;
    std::string radek() const { return veta + ". "; }
};

std::vector<polozka> nacti_data(const std::string& soubor);
// Ten rows can be dealt whatever the earlier rows took: a dealt sentence rules out
// every item whose wrong word it contains.
bool lze_rozdat(const std::vector<polozka>& polozky);
// The items (from 1) of rows 0 to 9.
std::array<int, kRadku> vyber_otazky(const std::vector<polozka>& polozky);

// The typed test (blanks around and letter case do not matter) and the underline
// test (exactly the wrong word, letter case kept), both.
bool oba_testy(const std::string& napsano, const std::string& podtrzene, const polozka& p);
// A list that ends with the sentence's period loses it (and the blank after it).
bool odrizni_tecku(std::string& podtrzene);
// Row test. A list that ends with the sentence's period is cut by it and tested
// again, and stays cut (the pop-up reads it so).
bool radek_spravne(const std::string& napsano, std::string& podtrzene, const polozka& p);
std::string spravna_odpoved(const std::string& napsano, const std::string& podtrzene, const polozka& p);

}  // namespace zoo::hra15
