#pragma once
// The results store: per player, which of the three medicines of each of the
// fifteen animals have been earned and which animals are cured. It lives in
// the player's section of cesta_hd + "\VYSLEDKY.DAT".
//
// Leky: 15 groups of 6 characters: filler, shift digit d, three medicine flags
// stored as (base letter + d), filler. Vylecena: 15 groups of 3: cured "1",
// noise digit, all three earned "1". CRC1 / CRC2: sums of their character codes.
#include <cstdint>
#include <string>

#include "app/tabulky/pavilony.h"

namespace zoo {

// The flag letters before shifting. With d = 0..9 they stay the letters
// A..J and K..T, which never overlap, so every stored flag is a printable
// letter and decodes unambiguously.
inline constexpr char kLekNeziskan = 'A';   // not earned
inline constexpr char kLekZiskan = 'K';     // earned
// Fillers are drawn from these characters, each equally likely.
inline constexpr std::string_view kVyplne = "BCDFGHJLMNPQRSVWXYZ0123456789";

inline constexpr int kPocetZvirat = tabulky::kPocetZvirat;
inline constexpr int kDelkaLeku = 90;       // 15 x 6
inline constexpr int kDelkaVylecenych = 45; // 15 x 3

// Animal index 0..14 of a pavilion folder ("\ZIRAFY", any case; the variable is
// upper-cased in place); -1 for a folder outside the table.
int index_zvirete(std::string& pavilon);

bool je_vylecene(std::string& pavilon);
bool ma_lek(std::string& pavilon);
bool vse_vyleceno();
// Medicines earned by animal a (0..3).
int pocet_leku(int a);
// Whether medicine k (1..3) of animal a is earned.
bool lek_ziskan(int a, int k);
// The same decoded from a Leky value as read; a flag past its end is not earned.
bool lek_ziskan(const std::string& leky, int a, int k);

// What an award or a cure did.
enum class Zapis {
    Ulozeno,      // the file was changed and stored
    Beze_zmeny,   // nothing to do (all three already earned / folder unknown)
    Neznamy_stav, // the flags are in no state an award can follow (beep, nothing written)
    Chyba_zapisu, // the results file could not be written; it is unchanged
};

// Awards the animal's next medicine and sets ziskany_lek to its number; one
// atomic replacement of the results file. Without an award ziskany_lek keeps
// its value.
Zapis udel_lek(std::string& pavilon);
// Marks the animal cured (medicines are not checked).
Zapis vylec_zvire(std::string& pavilon);

// The values of a new player's section, in the order they are written.
struct PocatecniVysledky {
    std::string Leky, CRC1, Vylecena, CRC2;
};
PocatecniVysledky pocatecni_vysledky();

// Sum of the character codes, as CRC1 and CRC2 store it.
std::string kontrolni_soucet(const std::string& s);

}  // namespace zoo
