#pragma once
// The verb table (frm_hra11) without its screen: the verbs, the round, the past
// form of the player's figure, the row test and the Enter order of the boxes.
#include <array>
#include <string>
#include <vector>

namespace zoo {

inline constexpr int kSloves = 80;
// The present box of a verb without a present form.
inline constexpr const char* kBezPritomneho = "---------------";

struct sloveso {
    std::string infinitiv;  // empty: never dealt
    std::string pritomny;   // "0": no present form
    std::string budouci;
    std::string minuly;     // "Paul went": the figure's "a" goes before the first blank
    std::string rozkazovaci;
};

// "\hry\game11.dat": infinitive, present, future, past, imperative; at most 80
// records, places the file does not fill stay empty.
std::vector<sloveso> nacti_slovesa(const std::string& soubor);

// Item numbers (from 1) of the ten rows, every infinitive different; raises
// NepouzitelnaData when the table has fewer than ten different infinitives.
std::vector<int> vyber_slovesa(const std::vector<sloveso>& slovesa, const std::string& soubor);

// The past form expected from a player of figure 0..11: figures 6 to 11 (girls)
// get an "a" in front of the first blank ("Paula went"), or at the end when there
// is none.
std::string minuly_tvar(const std::string& minuly, int postavicka);

// `retez` with every blank directly in front of a "!" removed.
std::string najdi_vykricnik_a_smaz_mezery(std::string retez);

// The four boxes of a row, in the screen's order.
enum class sloupec { pritomny, minuly, budouci, rozkazovaci };

// The expected imperative after the check: an imperative typed with its "!" at
// the end expects it too.
std::string ocekavany_rozkaz(const std::string& tag, const std::string& napsano);

// A form is right when, trimmed and upper-cased with its runs of blanks collapsed
// (an imperative also without blanks before its "!"), it equals the box's Tag
// trimmed and upper-cased.
bool tvar_spravne(sloupec s, const std::string& napsano, const std::string& tag);

// The box after (s, radek) for Enter; an imperative goes to the next row (row 0
// after row 9): its present box when enabled, else its past box.
struct policko {
    sloupec s;
    int radek;
};
policko dalsi_policko(sloupec s, int radek, bool pritomny_povolen_v_dalsim);

// "present, past, future, imperative" of a row's Tags, for the pop-up; a verb
// without a present form starts "---, ".
std::string tvary_radku(const std::string& pritomny, const std::string& minuly, const std::string& budouci,
                        const std::string& rozkazovaci);

}  // namespace zoo
