/*
 * Stores each player's medicines and cures as fixed-width text groups, one per animal, and turns
 * them into answers and awards. Every query reads the file afresh through the shared accessor, so
 * cesta_hd and aktualni_hrac must be set first. A change edits local copies of both values, then
 * writes them together with their sums. Lookups by folder go through index_zvirete, which
 * upper-cases the caller's string.
 */
#include "app/vysledky.h"

#include <array>

#include "app/spolecne.h"
#include "app/tabulky/pavilony.h"
#include "platform/runtime/text.h"

namespace zoo {

namespace {

using tabulky::kPavilony;

enum class Priznak { Neziskan, Ziskan, Neznamy };

// The accessor is one object for the whole program, so path, section and key are set again before
// each use.
void pripravit(const char* klic) {
    vysledky_ini().Path(cesta_hd + "\\VYSLEDKY.DAT");
    vysledky_ini().Section(aktualni_hrac);
    vysledky_ini().Key(klic);
}

// A missing section or a short value reads as if padded with a new player's groups.
std::string precti(const char* klic, const std::string& pocatecni) {
    pripravit(klic);
    std::string v = vysledky_ini().Value();
    // This makes the fixed offsets used below valid: Leky has at least 90 characters and Vylecena
    // at least 45. A longer value is kept whole.
    if (v.size() < pocatecni.size()) v += pocatecni.substr(v.size());
    return v;
}

std::string precti_leky() { return precti("Leky", pocatecni_vysledky().Leky); }
std::string precti_vylecena() { return precti("Vylecena", pocatecni_vysledky().Vylecena); }

bool zapis(const std::string& leky, const std::string& vylecena) {
    pripravit("Leky");
    return vysledky_ini().WriteAll({{"Leky", leky},
                                    {"CRC1", kontrolni_soucet(leky)},
                                    {"Vylecena", vylecena},
                                    {"CRC2", kontrolni_soucet(vylecena)}});
}

bool je_cislice(char c) { return c >= '0' && c <= '9'; }

// With d = 3, 'N' goes back to 'K' (earned) and 'D' to 'A' (not earned); any other result is
// Neznamy.
Priznak dekoduj(char c, int d) {
    int base = static_cast<unsigned char>(c) - d;
    if (base == kLekZiskan) return Priznak::Ziskan;
    if (base == kLekNeziskan) return Priznak::Neziskan;
    return Priznak::Neznamy;
}

char zakoduj(bool ziskan, int d) { return static_cast<char>((ziskan ? kLekZiskan : kLekNeziskan) + d); }

char nahodna_vypln() {
    return kVyplne[static_cast<std::size_t>(nahodne_cislo(0, static_cast<int>(kVyplne.size()) - 1))];
}

char sumova_cislice() { return static_cast<char>('0' + nahodne_cislo(0, 1)); }

}  // namespace

int index_zvirete(std::string& pavilon) {
    pavilon = platform::text::UCase(pavilon);
    for (std::size_t a = 0; a < kPavilony.size(); ++a)
        if (pavilon == kPavilony[a]) return static_cast<int>(a);
    return -1;
}

bool je_vylecene(std::string& pavilon) {
    int a = index_zvirete(pavilon);
    // The index is tested first, since -1 would give offset -3.
    return a >= 0 && precti_vylecena()[static_cast<std::size_t>(3 * a)] == '1';
}

bool ma_lek(std::string& pavilon) {
    int a = index_zvirete(pavilon);
    return a >= 0 && precti_vylecena()[static_cast<std::size_t>(3 * a + 2)] == '1';
}

bool vse_vyleceno() {
    std::string v = precti_vylecena();
    for (int a = 0; a < kPocetZvirat; ++a)
        if (v[static_cast<std::size_t>(3 * a)] != '1') return false;
    return true;
}

bool lek_ziskan(const std::string& leky, int a, int k) {
    if (a < 0 || a >= kPocetZvirat || k < 1 || k > 3) return false;
    // Group a starts at 6a, its digit is at 6a + 1 and flag k at 6a + 1 + k: animal 2, medicine 3
    // is character 16.
    const auto f = static_cast<std::size_t>(6 * a + 1 + k);
    if (f >= leky.size()) return false;
    const char d = leky[static_cast<std::size_t>(6 * a + 1)];
    if (!je_cislice(d)) return false;
    return dekoduj(leky[f], d - '0') == Priznak::Ziskan;
}

bool lek_ziskan(int a, int k) { return lek_ziskan(precti_leky(), a, k); }

int pocet_leku(int a) {
    int n = 0;
    for (int k = 1; k <= 3; ++k) n += lek_ziskan(a, k) ? 1 : 0;
    return n;
}

Zapis udel_lek(std::string& pavilon) {
    // False also means an unknown folder, hence the separate index test that follows.
    if (ma_lek(pavilon)) return Zapis::Beze_zmeny;
    int a = index_zvirete(pavilon);
    if (a < 0) return Zapis::Beze_zmeny;
    std::string l = precti_leky();
    zamichej();
    const auto g = static_cast<std::size_t>(6 * a);
    // Only the local copy changes here, so the early returns below leave the file as it was.
    l[g] = nahodna_vypln();
    l[g + 5] = nahodna_vypln();
    if (!je_cislice(l[g + 1])) {
        pipni();
        return Zapis::Neznamy_stav;
    }
    const int d = l[g + 1] - '0';
    const Priznak f1 = dekoduj(l[g + 2], d), f2 = dekoduj(l[g + 3], d), f3 = dekoduj(l[g + 4], d);
    int lek;
    if (f1 == Priznak::Neziskan) {
        lek = 1;
    } else if (f1 == Priznak::Ziskan && f2 == Priznak::Neziskan) {
        lek = 2;
    } else if (f1 == Priznak::Ziskan && f2 == Priznak::Ziskan && f3 == Priznak::Neziskan) {
        // Flag 1 must be earned too: a group whose first flag is neither letter is
        // in no state an award can follow.
        lek = 3;
    } else {
        pipni();
        return Zapis::Neznamy_stav;
    }
    // A fresh shift means all three flags must be encoded again, from lek alone. With lek 2 and
    // digit 4 they become "OOE".
    const int d2 = nahodne_cislo(0, 9);
    l[g + 1] = static_cast<char>('0' + d2);
    for (int k = 1; k <= 3; ++k) l[g + 1 + static_cast<std::size_t>(k)] = zakoduj(k <= lek, d2);

    std::string v = precti_vylecena();
    const auto h = static_cast<std::size_t>(3 * a);
    if (lek == 3) v[h + 2] = '1';
    v[h + 1] = sumova_cislice();
    if (!zapis(l, v)) return Zapis::Chyba_zapisu;
    // Set only after the write succeeded, so a failed award leaves the previous number in place.
    ziskany_lek = static_cast<std::uint8_t>(lek);
    return Zapis::Ulozeno;
}

Zapis vylec_zvire(std::string& pavilon) {
    int a = index_zvirete(pavilon);
    if (a < 0) return Zapis::Beze_zmeny;
    std::string v = precti_vylecena();
    const auto h = static_cast<std::size_t>(3 * a);
    v[h] = '1';
    v[h + 1] = sumova_cislice();
    // Leky goes back as read because zapis always writes both values.
    return zapis(precti_leky(), v) ? Zapis::Ulozeno : Zapis::Chyba_zapisu;
}

PocatecniVysledky pocatecni_vysledky() {
    // Fixed, so a new player's section is the same on every machine.
    PocatecniVysledky p;
    for (int a = 0; a < kPocetZvirat; ++a) {
        // Every filler and digit follows from the index alone: animal 0 gets "B3DDDF" and "000",
        // animal 1 "H0AAAV" and "010".
        const int d = (a * 7 + 3) % 10;
        p.Leky += kVyplne[static_cast<std::size_t>(a * 5 % kVyplne.size())];
        p.Leky += static_cast<char>('0' + d);
        for (int k = 0; k < 3; ++k) p.Leky += zakoduj(false, d);
        p.Leky += kVyplne[static_cast<std::size_t>((a * 11 + 3) % kVyplne.size())];
        p.Vylecena += '0';
        p.Vylecena += static_cast<char>('0' + a % 2);
        p.Vylecena += '0';
    }
    p.CRC1 = kontrolni_soucet(p.Leky);
    p.CRC2 = kontrolni_soucet(p.Vylecena);
    return p;
}

std::string kontrolni_soucet(const std::string& s) {
    long long sum = 0;
    // Unsigned, so codes above 127 add to the sum instead of lowering it where char is signed.
    // "000" gives 144.
    for (unsigned char c : s) sum += c;
    return std::to_string(sum);
}

}  // namespace zoo
