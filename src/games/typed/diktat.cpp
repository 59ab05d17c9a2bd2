/*
 * Brings a typed dictation line into the form in which it can be compared with a stored one, loads
 * the stored lines and names their sound files. No state is kept here. A check takes its expected
 * line from ocekavany_radek, which may bend it to the mark the child put on the first line, and
 * hands it with the typed text to radek_diktatu_spravne. Only the typed side is normalised there;
 * the expected side is merely trimmed.
 */
#include "games/typed/diktat.h"

#include "app/spolecne.h"
#include "games/data_hry.h"
#include "platform/runtime/text.h"

namespace zoo {

namespace text = platform::text;

namespace {

// Deletes the blank of the first "blank + mark" while there is one.
void smaz_mezery_pred(std::string& s, char znak) {
    const std::string hledej{' ', znak};
    // One blank goes per pass and the search starts over, so a whole run before the mark
    // disappears: "a  ," gives "a ," and then "a,".
    for (auto p = s.find(hledej); p != std::string::npos; p = s.find(hledej)) s.erase(p, 1);
}

bool konci(const std::string& s, char znak) { return !s.empty() && s.back() == znak; }

}  // namespace

std::string zvuk_radku(int k, int n) {
    return cesta_dat + "\\hry\\dict\\" + std::to_string(k) + "_" + std::to_string(n) + ".WAV";
}

std::vector<std::string> nacti_diktat(const std::string& soubor) {
    DatovySoubor f(soubor);
    std::vector<std::string> radky;
    nacti_zaznamy(f, kRadkuDiktatu, [&](int) { radky.push_back(f.radek()); });
    // Without a line there is nothing to type, and Enter would find no box.
    if (radky.empty()) throw NepouzitelnaData(soubor, "holds no line");
    return radky;
}

std::string najdi_carku_a_smaz_mezery(std::string s) {
    smaz_mezery_pred(s, ',');
    smaz_mezery_pred(s, '.');
    for (auto p = s.find(". "); p != std::string::npos; p = s.find(". ")) {
        // The run of blanks after the full stop goes at once; when nothing but blanks follows,
        // everything up to the end is cut.
        auto konec = s.find_first_not_of(' ', p + 1);
        s.erase(p + 1, (konec == std::string::npos ? s.size() : konec) - (p + 1));
    }
    smaz_mezery_pred(s, '!');
    smaz_mezery_pred(s, '?');
    return s;
}

std::string za_carku_pridej_mezery(std::string s) {
    // The search goes on behind the comma just served; from the start it would find the same comma
    // for ever.
    for (auto p = s.find(','); p != std::string::npos; p = s.find(',', p + 1)) s.insert(p + 1, " ");
    return s;
}

std::string uprav_napsany_radek(const std::string& napsano) {
    // Collapsing comes last because a comma already followed by a blank gets a second one: "Ahoj ,
    // Jano . Pa" becomes "Ahoj, Jano.Pa" by way of "Ahoj,  Jano.Pa".
    return odstran_dvojite_mezery(za_carku_pridej_mezery(najdi_carku_a_smaz_mezery(napsano)));
}

std::string ocekavany_radek(const std::string& ulozeny, int radek, const std::string& prvni_napsany) {
    std::string o = ulozeny;
    if (o.empty() || radek > 1) return o;
    const std::string prvni = text::Trim(prvni_napsany);
    const bool vykricnik = konci(prvni, '!'), carka = konci(prvni, ',');
    if (!vykricnik && !carka) return o;
    const std::size_t n = text::Len(o);
    // The last character is replaced, not added to: stored "Ahoj." is expected as "Ahoj!" after a
    // typed "!". An empty line has returned above, so n is at least 1.
    if (radek == 0) return text::Left(o, n - 1) + (vykricnik ? "!" : ",");
    const std::string prvni_znak = text::Left(o, 1);
    return (vykricnik ? text::UCase(prvni_znak) : text::LCase(prvni_znak)) + text::Mid(o, 2);
}

bool radek_diktatu_spravne(const std::string& napsano, const std::string& ocekavany) {
    return text::Trim(uprav_napsany_radek(napsano)) == text::Trim(ocekavany);
}

int dalsi_povoleny_radek(int index, const std::array<bool, kRadkuDiktatu>& povoleny) {
    for (int krok = 1; krok <= kRadkuDiktatu; ++krok) {
        // The remainder leads from box 9 to box 0, and the tenth step comes back to index itself.
        const int n = (index + krok) % kRadkuDiktatu;
        if (povoleny[n]) return n;
    }
    return index;
}

}  // namespace zoo
