#pragma once
// The dictation (frm_hra6) without its screen: its files, the normalisation of a
// typed line, the "!" or "," of the first line, the line test and the Enter order.
#include <array>
#include <string>
#include <vector>

namespace zoo {

inline constexpr int kRadkuDiktatu = 10;

// Line n (1..10) of dictation k (1..10, its file the exercise list's "\hry\d#.dat")
// spoken: cesta_dat + "\hry\dict\" + k + "_" + n + ".WAV".
std::string zvuk_radku(int k, int n);

// The expected lines: the file's first ten lines, whole. A missing file, or one
// without a line, raises NepouzitelnaData.
std::vector<std::string> nacti_diktat(const std::string& soubor);

// Blanks in front of "," "." "!" "?" and after "." removed.
std::string najdi_carku_a_smaz_mezery(std::string retez);
// One blank inserted after every comma.
std::string za_carku_pridej_mezery(std::string retez);
// What a typed line is compared as: the two above, then runs of blanks collapsed.
std::string uprav_napsany_radek(const std::string& napsano);

// Expected line `radek` as the check expects it, given what the child typed into
// the first line: a first line typed ending in "!" or "," expects that mark at its
// end, and the second line then a capital or a small first letter. An empty
// expected line is left as it is.
std::string ocekavany_radek(const std::string& ulozeny, int radek, const std::string& prvni_napsany);

// Right when the normalised typed line, trimmed, equals the expected one, trimmed.
bool radek_diktatu_spravne(const std::string& napsano, const std::string& ocekavany);

// The box Enter moves to from box `index`: the next enabled one, after 9 box 0;
// `index` itself when no other is enabled.
int dalsi_povoleny_radek(int index, const std::array<bool, kRadkuDiktatu>& povoleny);

}  // namespace zoo
