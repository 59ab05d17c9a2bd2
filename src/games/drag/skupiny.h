#pragma once
// Word groups (frm_hra9): the word store, the round, the answer lines with their
// take-back click, and the line test.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zoo::hra9 {

inline constexpr int kPolozek = 150;
inline constexpr int kSkupin = 10;
inline constexpr int kRadku = 10;
inline constexpr int kNejvicNaRadku = 3;

struct polozka {
    std::string slovo;
    int skupina = 0;  // 1..10; 0 leaves the entry empty
    bool prazdna() const { return slovo.empty() || skupina == 0; }
};

// Entry k - 1 is item k. A group that is not a whole number from 1 to 10 leaves
// its entry empty.
std::vector<polozka> nacti_data(const std::string& soubor);
// Every group has a prompt left beside the up to three pool words of its own and
// the pool words of other groups that share its texts.
bool lze_rozdat(const std::vector<polozka>& polozky);

struct kolo {
    std::array<polozka, kRadku> bazen;        // the round key: pool slot j's word and group
    std::array<std::string, kRadku> zadani;   // line i's prompt, a word of group i + 1
};
kolo vyber_otazky(const std::vector<polozka>& polozky);

// --- the answer lines: words joined by ", " with one blank after the last ---
std::string pridej(const std::string& radek, const std::string& slovo);
std::vector<std::string> slova(const std::string& radek);

// Text widths as printed in the screen's font.
using sirka_textu = std::function<int(const std::string&)>;
struct vraceni {
    std::string slovo;       // the word taken off the line
    std::string novy_radek;  // the line without it
};
// The take-back click at x pixels from the line's left edge: the word whose span
// (edges included) holds x, or nothing for a separator or beyond the last word.
std::optional<vraceni> vezmi_zpet(const std::string& radek, int x, const sirka_textu& sirka);

// Line i is right when every pool word of group i + 1 is one of its words.
bool radek_spravne(const std::string& radek, const kolo& k, int i);
// The pop-up's answer: " w1, w2 " for the pool words of group i + 1.
std::string spravna_odpoved(const kolo& k, int i);

}  // namespace zoo::hra9
