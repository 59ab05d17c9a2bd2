// What differs from one exercise screen to the next: the load, activation, mark and
// pop-up tables, one row per screen.
#include <array>
#include <stdexcept>

#include "games/hra.h"

namespace zoo {

namespace {

using K = KrokDat;
using U = UlozeniPozadi;
using D = DruhOdpovedi;
using T = TvarOkenka;

// Fills the load columns and leaves the rest at the defaults of PopisHry, so a row that sets
// nothing more has a mark step of 1 and no loudspeakers.
PopisHry radek(int n, std::string pozadi, int kw, int kh, K data, U ulozeni, std::vector<std::string> kurzory) {
    PopisHry p;
    p.cislo = n;
    p.pozadi = std::move(pozadi);
    p.klic_sirka = kw;
    p.klic_vyska = kh;
    p.data = data;
    p.ulozeni = ulozeni;
    p.kurzory = std::move(kurzory);
    return p;
}

// Changes the row in place. The two names after nove_data are the focus after the round and its
// substitute; an empty name means no focus step.
PopisHry& aktivace(PopisHry& p, bool obnov, std::string pred, bool nove_data, std::string po,
                   std::string po_jinak = "") {
    p.obnov_pozadi = obnov;
    p.fokus_pred = std::move(pred);
    p.nove_data = nove_data;
    p.fokus_po = std::move(po);
    p.fokus_po_jinak = std::move(po_jinak);
    return p;
}

// Offsets are added to the control's Left and Top, so a negative dx puts the mark to the left: -50
// beside a box at 200 gives 150. The step is not set here and has to be assigned separately where
// it is not 1.
PopisHry& znacky(PopisHry& p, int radku, std::string x, int dx, std::string y, int dy) {
    p.radku = radku;
    p.znacka_x = std::move(x);
    p.znacka_dx = dx;
    p.znacka_y = std::move(y);
    p.znacka_dy = dy;
    return p;
}

// Font and answer may come from different arrays, both read at the row's index; pole stays empty
// where the game supplies the text itself.
PopisHry& okenko(PopisHry& p, std::string pismo, D odpoved, std::string pole, T tvar) {
    p.pismo = std::move(pismo);
    p.odpoved = odpoved;
    p.odpoved_pole = std::move(pole);
    p.tvar = tvar;
    return p;
}

// Screen n must land in slot n - 1, because popis_hry finds a row by position and does not look at
// cislo.
std::array<PopisHry, 15> sestav() {
    std::array<PopisHry, 15> t;
    // The assignment yields the array element itself, so h1 refers to the table and the calls
    // below fill it in directly.
    auto& h1 = t[0] = radek(1, "\\HRY\\HRA11.", 0, 0, K::Pred_pozadim, U::Obrazovka, {"slovicko"});
    aktivace(h1, false, "", false, "");
    znacky(h1, 10, "cislice_txt", -50, "cislice_txt", -1);
    okenko(h1, "slovicko", D::Popisek_a_tag, "cislice_txt", T::Radek);

    auto& h2 = t[1] = radek(2, "\\HRY\\HRA11.", 0, 0, K::Pred_pozadim, U::Obrazovka, {"slovicko"});
    aktivace(h2, false, "", false, "");
    znacky(h2, 10, "slovicko", -96, "slovicko", -1);
    okenko(h2, "slovicko", D::Popisek_a_tag, "cas_txt", T::Radek);

    auto& h3 = t[2] = radek(3, "\\HRY\\HRA15.", 0, 0, K::Pred_pozadim, U::Obrazovka, {"slovicko"});
    aktivace(h3, false, "", false, "");
    znacky(h3, 10, "slovicko", -50, "slovicko", -1);
    okenko(h3, "slovicko", D::Vlastni, "", T::Radek);

    auto& h4 = t[3] = radek(4, "\\HRY\\HRA4A.", 0, 0, K::Pred_pozadim, U::Obrazovka, {"repro"});
    aktivace(h4, false, "odpoved", false, "");
    h4.reproduktory = true;
    znacky(h4, 10, "odpoved", -41, "odpoved", 0);
    // Row 9 therefore takes its mark position from odpoved(27). The pop-up's font is still read
    // from odpoved(i), without the step.
    h4.znacka_krok = 3;
    h4.kurzory_vse = {"odpoved"};  // row i's first box is odpoved(3 i)
    okenko(h4, "odpoved", D::Vlastni, "", T::Radek);

    // Restoring the background on a new round needs zaloha_pozadi to be filled, which this storage
    // choice does during the load.
    auto& h5 = t[4] = radek(5, "\\HRY\\HRA12.", 0, 0, K::Pred_pozadim, U::Obrazovka_a_zaloha, {});
    aktivace(h5, true, "", false, "");
    // Twelve rows instead of the ten used elsewhere; this number also sets how many marks are
    // created and checked.
    znacky(h5, 12, "slovicko", -5, "slovicko", -1);
    okenko(h5, "slovicko", D::Tag, "slovicko", T::Radek);

    // The keyed area stops at 398, above the instruction picture drawn at y = 402.
    auto& h6 = t[5] = radek(6, "\\HRY\\HRA7.", 640, 398, K::Pred_pozadim, U::Obrazovka, {"repro", "radek"});
    aktivace(h6, false, "radek", true, "");
    h6.reproduktory = true;
    znacky(h6, 10, "radek", -35, "radek", 0);
    okenko(h6, "radek", D::Vlastni, "", T::Dvoudilny);

    auto& h7 = t[6] = radek(7, "\\HRY\\HRA2.", 640, 398, K::Pred_pozadim, U::Obrazovka, {"odpoved", "bublina"});
    aktivace(h7, false, "odpoved", false, "");
    znacky(h7, 10, "text_radek", -25, "text_radek", 2);
    okenko(h7, "odpoved", D::Tag, "odpoved", T::Radek_pevna_vyska);

    auto& h8 = t[7] = radek(8, "\\HRY\\HRA4.", 0, 0, K::Pred_pozadim, U::Obrazovka, {"odpoved", "repro"});
    aktivace(h8, false, "odpoved", false, "");
    h8.reproduktory = true;
    // The two axes use different arrays: the mark stands left of otazka(i) but level with
    // odpoved(i).
    znacky(h8, 10, "otazka", -32, "odpoved", 0);
    okenko(h8, "odpoved", D::Vlastni, "", T::Radek);

    auto& h9 = t[8] = radek(9, "\\HRY\\HRA5.", 640, 398, K::Pred_pozadim, U::Obrazovka, {"zdroj_slov"});
    aktivace(h9, false, "", false, "");
    znacky(h9, 10, "odpoved", -120, "odpoved", 0);
    okenko(h9, "odpoved", D::Vlastni, "", T::Radek);

    // This copies the finished row, so it must come after the last change to t[6]. The number is
    // then corrected, since it selects the instruction picture and voice.
    t[9] = t[6];  // frm_hra10: as frm_hra7
    t[9].cislo = 10;

    auto& h11 = t[10] = radek(11, "\\HRY\\HRA6.", 640, 394, K::Pred_pozadim, U::Obrazovka,
                              {"pritomny", "minuly", "rozkazovaci", "budouci"});
    aktivace(h11, false, "", false, "pritomny", "minuly");
    znacky(h11, 10, "pritomny", -135, "pritomny", 0);
    okenko(h11, "infinitiv", D::Vlastni, "", T::Dvoudilny);

    t[11] = t[6];  // frm_hra12: as frm_hra7
    t[11].cislo = 12;

    // The load stores the background only in zaloha_pozadi; the shared code first makes it the
    // screen's picture on DALSI_U, through the true below.
    auto& h13 = t[12] = radek(13, "\\HRY\\HRA8.", 0, 0, K::Na_konci, U::Jen_zaloha, {"odpoved"});
    aktivace(h13, true, "", false, "");
    znacky(h13, 10, "otazka", -35, "otazka", 0);
    okenko(h13, "odpoved", D::Vlastni, "", T::Radek);

    auto& h14 = t[13] = radek(14, "\\HRY\\HRA9.", 0, 0, K::Pred_pozadim, U::Obrazovka, {"otaznik", "spisovne_txt"});
    aktivace(h14, false, "", false, "spisovne_txt");
    znacky(h14, 10, "nespisovne_lbl", -35, "nespisovne_lbl", -2);
    okenko(h14, "spisovne_txt", D::Tag, "spisovne_txt", T::Radek);

    auto& h15 = t[14] = radek(15, "\\HRY\\HRA14.", 0, 0, K::Pred_pozadim, U::Obrazovka_a_zaloha, {"koren_txt"});
    aktivace(h15, true, "koren_txt", false, "");
    znacky(h15, 10, "text_radek", -23, "text_radek", -3);
    okenko(h15, "text_radek", D::Vlastni, "", T::Radek);
    return t;
}

}  // namespace

// The table is built on the first call and lives until the program ends, which lets Hra keep a
// reference to its row.
const PopisHry& popis_hry(int cislo) {
    static const std::array<PopisHry, 15> t = sestav();
    // Tested before the subtraction: 0 would otherwise become -1 and then a huge unsigned index.
    if (cislo < 1 || cislo > 15) throw std::out_of_range("no exercise screen number " + std::to_string(cislo));
    return t[static_cast<std::size_t>(cislo - 1)];
}

}  // namespace zoo
