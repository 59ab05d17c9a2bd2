/*
 * Holds the rules of the verb table as functions that keep no state. Verbs are read from the data
 * file, ten are dealt by their infinitives, and typed forms are normalised before they are
 * compared with a box's Tag. The remaining functions adapt the past form to the figure, choose the
 * box that Enter leads to and assemble the answer text.
 */
#include "games/typed/slovesa.h"

#include "app/spolecne.h"
#include "games/data_hry.h"
#include "games/typed/kolo.h"
#include "platform/runtime/text.h"

namespace zoo {

namespace text = platform::text;

std::vector<sloveso> nacti_slovesa(const std::string& soubor) {
    return nacti_polozky<sloveso>(soubor, kSloves, [](DatovySoubor& f) {
        sloveso v;
        // The list follows the order of the fields in the file, which differs from the order on
        // screen: future comes before past here.
        for (std::string* pole : {&v.infinitiv, &v.pritomny, &v.budouci, &v.minuly, &v.rozkazovaci}) *pole = f.pole();
        return v;
    });
}

std::vector<int> vyber_slovesa(const std::vector<sloveso>& slovesa, const std::string& soubor) {
    std::vector<std::string> klice;
    // Empty infinitives are kept as keys so that key k - 1 still belongs to verb k.
    for (const auto& s : slovesa) klice.push_back(s.infinitiv);
    return rozdej(klice, 10, soubor);
}

std::string minuly_tvar(const std::string& minuly, int postavicka) {
    if (postavicka < 6) return minuly;
    const auto p = minuly.find(' ');
    if (p == std::string::npos) return minuly + "a";
    return minuly.substr(0, p) + "a" + minuly.substr(p);
}

std::string najdi_vykricnik_a_smaz_mezery(std::string s) {
    // p is the last blank before the "!", and the whole run ending there is erased. In "Jdi  !" p
    // is 4 and the run starts at 3, so two blanks go and "Jdi!" remains. Each pass removes at
    // least one blank, so the loop ends.
    for (auto p = s.find(" !"); p != std::string::npos; p = s.find(" !")) {
        auto zacatek = s.find_last_not_of(' ', p);
        zacatek = zacatek == std::string::npos ? 0 : zacatek + 1;
        s.erase(zacatek, p + 1 - zacatek);
    }
    return s;
}

std::string ocekavany_rozkaz(const std::string& tag, const std::string& napsano) {
    const std::string t = text::Trim(napsano);
    // Just the end of the typed text decides here; whether the word itself is right is left to
    // tvar_spravne. Trimming lets "Jdi! " count as ending in "!".
    return !t.empty() && t.back() == '!' ? tag + "!" : tag;
}

bool tvar_spravne(sloupec s, const std::string& napsano, const std::string& tag) {
    std::string t = s == sloupec::rozkazovaci ? najdi_vykricnik_a_smaz_mezery(napsano) : napsano;
    t = text::UCase(text::Trim(odstran_dvojite_mezery(t)));
    return t == text::UCase(text::Trim(tag));
}

policko dalsi_policko(sloupec s, int radek, bool pritomny_povolen_v_dalsim) {
    switch (s) {
        case sloupec::pritomny: return {sloupec::minuly, radek};
        case sloupec::minuly: return {sloupec::budouci, radek};
        case sloupec::budouci: return {sloupec::rozkazovaci, radek};
        case sloupec::rozkazovaci: break;
    }
    // The remainder wraps the last row to the first: from row 9, (9 + 1) % 10 gives 0.
    return {pritomny_povolen_v_dalsim ? sloupec::pritomny : sloupec::minuly, (radek + 1) % 10};
}

std::string tvary_radku(const std::string& pritomny, const std::string& minuly, const std::string& budouci,
                        const std::string& rozkazovaci) {
    const std::string prvni = pritomny.find("---") != std::string::npos ? "---" : pritomny;
    return prvni + ", " + minuly + ", " + budouci + ", " + rozkazovaci;
}

}  // namespace zoo
