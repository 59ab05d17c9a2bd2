/*
 * Runs the screen on which a player is picked, added or deleted, from its layout and mouse events
 * down to the saved list. Players sit in parallel arrays by slot; five label rows show a window
 * onto them, and a filled row keeps its slot number in its Tag, which selecting, deleting and
 * going on read back. White text is the sole mark of the selected row, so redrawing a list that
 * has players clears the selection. Adding and deleting build a new list, store it with
 * nastav_seznam(), save it, and put the old one back if saving fails. Lit pictures share one box
 * of saved background, and the form's own Tag tells whether something is lit.
 */
#include "world/frm_jmena.h"

#include <algorithm>

#include "app/kresleni.h"
#include "app/spolecne.h"
#include "app/tabulky/jmena.h"
#include "app/vysledky.h"
#include "platform/files/atomic_file.h"
#include "platform/files/paths.h"
#include "platform/files/seqfile.h"
#include "platform/gfx/gdi.h"
#include "platform/runtime/runtime_error.h"
#include "platform/runtime/text.h"
#include "platform/ui/cursors.h"
#include "platform/ui/desktop.h"
#include "platform/ui/handler.h"
#include "platform/ui/layout.h"
#include "platform/ui/message_box.h"
#include "platform/ui/screens.h"

namespace zoo {

namespace ui = platform::ui;
namespace gdi = platform::gdi;
namespace gfx = platform::gfx;
namespace text = platform::text;

namespace {

using tabulky::kDolu;
using tabulky::kFotka;
using tabulky::kNahoru;
using tabulky::kNovy;
using tabulky::kPokracovat;
using tabulky::kSmazat;
// The position in this table is also the control index of aktivni, so kNahoru, kSmazat and the
// others serve both for the table and for the labels.
constexpr const auto& kTlacitka = tabulky::kTlacitkaJmen;

// Indexed by the label under the pointer: entry 0 belongs to class 1, entry 3 to class 4.
constexpr const char* kNapovedy[4] = {" Новичок  ", " Базовое обучение   ", " Основа курса ",
                                      " Усложненные задачи "};

// Paging in zobraz_seznam() and uloz_noveho_hrace() also uses the plain numbers 5 and 4, which
// have to change together with this one.
constexpr int kRadky = 5;
// More than decoration: vybrany_radek() finds the selected row by comparing its text colour with
// this value.
constexpr gfx::Color kBila = gfx::rgb(255, 255, 255);
constexpr gfx::Color kCerna = gfx::rgb(0, 0, 0);

gfx::Rect obdelnik(const tabulky::Obdelnik& o) { return {o.x, o.y, o.w, o.h}; }

// A transparent label without text, laid over the background picture as a mouse area; the list
// rows get their captions later.
ui::LayoutEntry stitek(const char* jmeno, int index, const gfx::Rect& r) {
    return ui::control(jmeno, index).at(r.x, r.y, r.w, r.h).transparent().caption("").pointer(
        ui::pointingHandCursor());
}

// zdroj_grafiky and zaloha_pozadi stay hidden for good: they are off-screen bitmaps, one for the
// picture being drawn and one for the pixels it covers.
ui::Layout rozlozeni() {
    ui::Layout l = {
        ui::thisForm().pointer(ui::gloveCursor()),
        ui::control("jmeno_hrace")
            .at(236, 180, 155, 27)
            .backColor(gfx::rgb(0, 192, 0))
            .border(0)
            .font(ui::sansSerif(13.5))
            .maxLength(15)
            .pointer(ui::pointingHandCursor()),
        ui::control("help").hidden().autoSize().opaque().backColor(gfx::rgb(255, 255, 0)).border(1).font(
            ui::sansSerif(12)),
        ui::control("trida_pic").hidden().autoRedraw().border(0).autoSize(),
        ui::control("zdroj_grafiky").hidden().autoRedraw().border(0).autoSize(),
        ui::control("zaloha_pozadi").hidden().autoRedraw().border(0),
    };
    // Rows touch each other, 22 pixels apart: row 0 starts at y = 288 and row 4 at 288 + 88 = 376,
    // where it is two pixels lower in height.
    for (int i = 0; i < kRadky; ++i)
        l.push_back(stitek("radek_se_jmeny", i, {196, 288 + 22 * i, 233, i == 4 ? 20 : 22})
                        .font(ui::sansSerif(12))
                        .foreColor(kCerna));
    for (std::size_t i = 0; i < kTlacitka.size(); ++i)
        l.push_back(stitek("aktivni", static_cast<int>(i), obdelnik(kTlacitka[i].stitek)));
    for (std::size_t i = 0; i < tabulky::kTridy.size(); ++i)
        l.push_back(stitek("tridy_aktiv", static_cast<int>(i), obdelnik(tabulky::kTridy[i])));
    // The label index is stored unchanged as the player's figure, so these twelve labels match the
    // range 0..11 that precti_seznam() accepts.
    for (int i = 0; i < 12; ++i)
        l.push_back(stitek("postavicky", i, obdelnik(tabulky::kPostavicky[static_cast<std::size_t>(i)].stitek)));
    return l;
}

const ui::Layout kLayout = rozlozeni();

constexpr const char* kZprava1 =
    "В списке слишком много игроков. Нет возможности добавить еще одного. Сначала необходимо кого-нибудь удалить";
constexpr const char* kZprava2 = "Вы должны написать имя нового игрока";
constexpr const char* kZprava3 = "Требуется указать внешность нового игрока";
constexpr const char* kZprava4 = "Уточните степень сложности вашей игры. ";
constexpr const char* kZprava5 = "В списке игроков уже есть такое имя. Выберите какое-нибудь другое. ";
constexpr const char* kNevybranKeSmazani = "Перед тем, как удалить игрока, выберите в списке его имя. ";
constexpr const char* kOpravduSmazat = "Вы на самом деле хотите удалить игрока?!";
constexpr const char* kNevybranKeHre = "Чтобы начать игру, укажите вашего участника в списке.";
constexpr const char* kInformace = "Информация ";
constexpr const char* kCtiTo = "Читай!";
constexpr const char* kNotice = "Notice";
constexpr const char* kOtazka = "Вопрос  ";

// Used on Tags. Callers test the result against 1..pocet_hracu, since a blank row has an empty Tag
// and so no slot.
int cislo(const std::string& s) { return static_cast<int>(text::Val(s)); }

// A field of plain decimal digits in lo..hi.
std::optional<int> cele_cislo(const std::string& s, int lo, int hi) {
    // Three digits at most keep std::stoi far from overflow, so it cannot throw here. Leading
    // zeros pass ("004" gives 4); a sign or a space does not.
    if (s.empty() || s.size() > 3) return std::nullopt;
    for (char c : s)
        if (c < '0' || c > '9') return std::nullopt;
    const int n = std::stoi(s);
    if (n < lo || n > hi) return std::nullopt;
    return n;
}

// A name as a list may hold it: not blank, no control character. Brackets, which
// the name box no longer takes, are kept: a player of an older list stays listed.
bool platne_jmeno(const std::string& jmeno) {
    if (text::Trim(jmeno).empty()) return false;
    // A double quote would break the record, because zapis_seznam() puts names between quotes
    // without escaping anything.
    for (char32_t c : text::toUtf32(jmeno))
        if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || c == '"') return false;
    return true;
}

// Filters whole code points, not bytes, so a Cyrillic letter is never cut in half. "A[b]c" becomes
// "Abc".
std::string bez_zakazanych(const std::string& s) {
    std::u32string u = text::toUtf32(s);
    std::erase_if(u, [](char32_t c) { return !povoleny_znak(c); });
    return text::toUtf8(u);
}

}  // namespace

bool povoleny_znak(char32_t c) {
    // Control characters: those below the space, the delete character and the range 0x80..0x9F.
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0)) return false;
    // Bytes that are not UTF-8 come through as U+DC80..U+DCFF.
    if (c >= 0xD800 && c < 0xE000) return false;
    return c != '"' && c != '[' && c != ']';
}

std::vector<Hrac> precti_seznam(std::string_view obsah) {
    std::vector<Hrac> hraci;
    std::size_t i = 0;
    // The limit counts accepted players, not lines, so a skipped line does not use up a place.
    while (i < obsah.size() && hraci.size() < static_cast<std::size_t>(kMaxHracu)) {
        // CR LF, a single CR and a single LF each end one line. With "a\r\nb" the line ends at 1
        // and i moves on to 3. An empty line still advances i, because its end mark is consumed,
        // so the loop cannot stall.
        std::size_t konec = obsah.find_first_of("\r\n", i);
        if (konec == std::string_view::npos) konec = obsah.size();
        const std::string_view radek = obsah.substr(i, konec - i);
        i = konec;
        if (i < obsah.size() && obsah[i] == '\r') ++i;
        if (i < obsah.size() && obsah[i] == '\n') ++i;

        // A line that does not hold a whole record is skipped, so the next save
        // keeps every other player.
        const auto pole = platform::files::splitFields(radek);
        // The field count is tested first; only then is pole[0] known to exist.
        if (pole.size() != 3 || !platne_jmeno(pole[0])) continue;
        const auto trida = cele_cislo(pole[1], 1, 4);
        const auto postavicka = cele_cislo(pole[2], 0, 11);
        if (!trida || !postavicka) continue;
        // Both numbers have passed their range checks, so narrowing them to a byte loses nothing.
        hraci.push_back({pole[0], static_cast<std::uint8_t>(*trida), static_cast<std::uint8_t>(*postavicka)});
    }
    return hraci;
}

// A player Anna of class 2 with figure 7 becomes "Anna",2,7 and CR LF. std::to_string promotes the
// byte fields to int, so they come out as digits and not as characters.
std::string zapis_seznam(const std::vector<Hrac>& hraci) {
    std::string s;
    for (const Hrac& h : hraci)
        s += "\"" + h.jmeno + "\"," + std::to_string(h.trida) + "," + std::to_string(h.postavicka) + "\r\n";
    return s;
}

frm_jmena::frm_jmena() {
    ui::applyLayout(*this, kLayout);
    // A handler is set once for the whole array; its Index argument tells which label was hit.
    aktivni.onMouseMove = ui::forward(this, &frm_jmena::aktivni_MouseMove);
    aktivni.onMouseDown = ui::forward(this, &frm_jmena::aktivni_MouseDown);
    aktivni.onMouseUp = ui::forward(this, &frm_jmena::aktivni_MouseUp);
    radek_se_jmeny.onMouseMove = ui::forward(this, &frm_jmena::radek_se_jmeny_MouseMove);
    radek_se_jmeny.onMouseUp = ui::forward(this, &frm_jmena::radek_se_jmeny_MouseUp);
    postavicky.onMouseMove = ui::forward(this, &frm_jmena::postavicky_MouseMove);
    postavicky.onMouseUp = ui::forward(this, &frm_jmena::postavicky_MouseUp);
    tridy_aktiv.onMouseMove = ui::forward(this, &frm_jmena::tridy_aktiv_MouseMove);
    tridy_aktiv.onMouseUp = ui::forward(this, &frm_jmena::tridy_aktiv_MouseUp);
    jmeno_hrace.onKeyPress = ui::forward(this, &frm_jmena::jmeno_hrace_KeyPress);
}

// --- paths and drawing --------------------------------------------------------------

std::string frm_jmena::cesta_seznamu() const { return cesta_hd + "\\deti.dat"; }

// The colour mode serves as the file extension, so the same picture name leads to a different file
// in each mode.
std::string frm_jmena::obrazek(const std::string& jmeno) const {
    return cesta_dat + "\\JMENA\\" + jmeno + "." + barevny_rezim;
}

// AutoRedraw has to be on before hDC() is asked for: the copy then goes into the form's lasting
// bitmap and survives a repaint, and Refresh brings it to the screen. It is switched off again so
// that rozsvit() and kresli_prechodne() touch only the screen. Without cela_sirka the last pixel
// column is left out, so a picture 60 wide copies 59.
void frm_jmena::kresli_trvale(const std::string& jmeno, int x, int y, bool cela_sirka) {
    setAutoRedraw(true);
    zdroj_grafiky.setPicture(nacti_obrazek(obrazek(jmeno)));
    const ui::Picture& p = zdroj_grafiky.getPicture();
    gdi::BitBlt(hDC(), x, y, cela_sirka ? p.Width() : p.Width() - 1, p.Height(), zdroj_grafiky.hDC(), 0, 0,
                gdi::SRCCOPY);
    Refresh();
    setAutoRedraw(false);
}

// The position and size given to zaloha_pozadi are the only record of which rectangle to restore;
// vycisti_stary_aktiv() reads them back. There is one such box, so whatever was lit before must be
// put out before this call.
void frm_jmena::rozsvit(const std::string& jmeno, int x, int y) {
    zdroj_grafiky.setPicture(nacti_obrazek(obrazek(jmeno)));
    const int w = zdroj_grafiky.getPicture().Width() - 1, h = zdroj_grafiky.getPicture().Height();
    zaloha_pozadi.Move(x, y, w, h);
    // Saving comes before drawing; the other way round the box would hold the lit picture and
    // nothing could put it out.
    gdi::BitBlt(zaloha_pozadi.hDC(), 0, 0, w, h, hDC(), x, y, gdi::SRCCOPY);
    gdi::BitBlt(hDC(), x, y, w, h, zdroj_grafiky.hDC(), 0, 0, gdi::SRCCOPY);
}

// For a button that rozsvit() has already lit. Saving the screen here would replace the bare
// background with the lit button.
void frm_jmena::kresli_prechodne(const std::string& jmeno, int x, int y) {
    zdroj_grafiky.setPicture(nacti_obrazek(obrazek(jmeno)));
    const int w = zdroj_grafiky.getPicture().Width() - 1, h = zdroj_grafiky.getPicture().Height();
    zaloha_pozadi.Move(x, y, w, h);
    gdi::BitBlt(hDC(), x, y, w, h, zdroj_grafiky.hDC(), 0, 0, gdi::SRCCOPY);
}

// Meaningful only after rozsvit(), so callers first check that the form's Tag is not kZadny. The
// Tag is left alone here; each caller sets it afterwards.
void frm_jmena::vycisti_stary_aktiv() {
    gdi::BitBlt(hDC(), zaloha_pozadi.Left(), zaloha_pozadi.Top(), zaloha_pozadi.Width(), zaloha_pozadi.Height(),
                zaloha_pozadi.hDC(), 0, 0, gdi::SRCCOPY);
}

// Figure 3 loads the picture F3, drawn lastingly at its full width.
void frm_jmena::zobraz_fotku(int ck) { kresli_trvale("F" + std::to_string(ck), kFotka.x, kFotka.y, true); }

// --- the list -------------------------------------------------------------------------

std::vector<Hrac> frm_jmena::seznam() const {
    // Slots count from 1 and the vector from 0, so slot 1 becomes element 0. The result is a copy,
    // which lets callers keep it as the state to go back to.
    std::vector<Hrac> v;
    for (int s = 1; s <= pocet_hracu; ++s)
        v.push_back({jmena_hracu[static_cast<std::size_t>(s)], tridy_hracu[static_cast<std::size_t>(s)],
                     postavicky_hracu[static_cast<std::size_t>(s)]});
    return v;
}

void frm_jmena::nastav_seznam(const std::vector<Hrac>& hraci) {
    // The limit is applied before narrowing to a byte, where a size of 256 would turn into 0.
    pocet_hracu = static_cast<std::uint8_t>(std::min<std::size_t>(hraci.size(), kMaxHracu));
    for (int s = 1; s <= kMaxHracu; ++s) {
        const auto i = static_cast<std::size_t>(s);
        const bool je = s <= pocet_hracu;
        jmena_hracu[i] = je ? hraci[i - 1].jmeno : std::string();
        tridy_hracu[i] = je ? hraci[i - 1].trida : 0;
        postavicky_hracu[i] = je ? hraci[i - 1].postavicka : 0;
    }
}

void frm_jmena::nacti_hrace() {
    // A missing or unreadable list is an empty one.
    std::vector<Hrac> hraci;
    try {
        if (auto cesta = platform::files::defaultResolver().tryResolveExisting(cesta_seznamu()))
            hraci = precti_seznam(text::decodeFileText(platform::files::readWholeFile(*cesta)));
    } catch (const platform::RuntimeError&) {
        hraci.clear();
    }
    nastav_seznam(hraci);
    zobraz_seznam();
}

// Writes the whole list from the arrays, so they must already hold the new state. A failure,
// whether returned or thrown, is reported to the user here; callers only have to undo their
// change.
bool frm_jmena::save_dat() {
    std::string chyba;
    try {
        const auto cil = platform::files::defaultResolver().resolveForWrite(cesta_seznamu());
        const auto vysledek = platform::files::writeFileAtomic(cil, zapis_seznam(seznam()));
        if (vysledek) return true;
        chyba = vysledek.message;
    } catch (const platform::RuntimeError& e) {
        chyba = e.what();
    }
    ui::MsgBox("The player list could not be saved: " + chyba, ui::vbCritical | ui::vbOKOnly, "Error");
    return false;
}

// The Tag takes the slot, not the row: in a paged list starting at slot 7, row 0 carries "7".
void frm_jmena::vyplnit_radek(int radek, int slot) {
    ui::Label& r = radek_se_jmeny(radek);
    const auto s = static_cast<std::size_t>(slot);
    r.setCaption("   " + jmena_hracu[s] + ", класс " + std::to_string(tridy_hracu[s]));
    r.setTag(std::to_string(slot));
    r.setEnabled(true);
}

// Clearing the Tag matters as much as the caption, since an old number there would still point at
// a player.
void frm_jmena::vyprazdnit_radek(int radek) {
    ui::Label& r = radek_se_jmeny(radek);
    r.setCaption("");
    r.setTag("");
    r.setEnabled(false);
}

// Picture and enabled state change together, so an arrow drawn as unavailable does not take
// clicks.
void frm_jmena::sipka(int index, bool povolena) {
    const char* jmeno = index == kNahoru ? (povolena ? "UP_N" : "UP_D") : (povolena ? "DOWN_N" : "DOWN_D");
    kresli_trvale(jmeno, kTlacitka[index].misto.x, kTlacitka[index].misto.y, false);
    aktivni(index).setEnabled(povolena);
}

void frm_jmena::zobraz_seznam() {
    const int n = pocet_hracu;
    // Up to five players fit without paging, so both arrows are off and row r shows slot r + 1.
    if (n <= 5) {
        sipka(kNahoru, false);
        sipka(kDolu, false);
        for (int r = 0; r < kRadky; ++r) {
            if (r < n)
                vyplnit_radek(r, r + 1);
            else
                vyprazdnit_radek(r);
        }
        if (n == 0) return;
        // Resets the window, so that a list which later grows past five does not start from an old
        // position.
        prvni_zobrazeny = 1;
    } else {
        const int f = prvni_zobrazeny;
        // Last slot to show. With n = 8 and f = 3 the rows hold 3..7; with f = 4 the difference is
        // 4, l becomes 8 and the rows hold 4..8.
        const int l = n - f >= 5 ? f + 4 : n;
        for (int r = 0; r < kRadky; ++r) {
            if (f + r <= l)
                vyplnit_radek(r, f + r);
            else
                vyprazdnit_radek(r);
        }
        sipka(kNahoru, f != 1);
        // Has to follow the filling of the rows, because it reads the slot in the last one: with n
        // = 8, a Tag of 7 leaves the arrow on and 8 turns it off.
        sipka(kDolu, cislo(radek_se_jmeny(4).Tag()) != n);
        setTag(kZadnyTag);
    }
    for (int r = 0; r < kRadky; ++r) radek_se_jmeny(r).setForeColor(kCerna);
}

// No field remembers the selection; the first row with white text is the selected one.
int frm_jmena::vybrany_radek() {
    for (int r = 0; r < kRadky; ++r)
        if (radek_se_jmeny(r).ForeColor() == kBila) return r;
    return -1;
}

// --- the operations ---------------------------------------------------------------------

void frm_jmena::uloz_noveho_hrace() {
    // Text that reached the box past its key filter cannot be stored either.
    if (const std::string cisty = bez_zakazanych(jmeno_hrace.Text()); cisty != jmeno_hrace.Text())
        jmeno_hrace.setText(cisty);
    const std::string jmeno = jmeno_hrace.Text();

    // Returns nothing, which lets each check below refuse and leave the method in a single
    // statement.
    auto odmitni = [](const char* zprava, int ikona, const char* titulek) {
        pipni();
        ui::MsgBox(zprava, ikona | ui::vbOKOnly, titulek);
    };
    // The checks run before anything is changed, and only the first failure is shown. A full list
    // comes first, as no other input could help; nastav_seznam() would also silently cut off a
    // 25th player.
    if (pocet_hracu == kMaxHracu) return odmitni(kZprava1, ui::vbInformation, kInformace);
    if (text::Trim(jmeno).empty()) return odmitni(kZprava2, ui::vbExclamation, kCtiTo);
    if (zvolena_postavicka == kNevybrano) return odmitni(kZprava3, ui::vbExclamation, kCtiTo);
    if (zvolena_trida == kNevybrano) return odmitni(kZprava4, ui::vbExclamation, kNotice);
    // Without regard to case, as the results file matches its sections: two such
    // names would share one player's results.
    for (int s = 1; s <= pocet_hracu; ++s)
        if (text::equalNoCase(jmeno, jmena_hracu[static_cast<std::size_t>(s)]))
            return odmitni(kZprava5, ui::vbExclamation, kNotice);

    // The results section first: a section left by a deletion that was cut short
    // must never become the new player's, not even if the program dies before the
    // list is saved.
    const PocatecniVysledky p = pocatecni_vysledky();
    vysledky_ini().Path(cesta_hd + "\\VYSLEDKY.DAT");
    vysledky_ini().Section(jmeno);
    // If this fails the list is still untouched, so there is nothing to undo.
    if (!vysledky_ini().WriteAll({{"Leky", p.Leky}, {"CRC1", p.CRC1}, {"Vylecena", p.Vylecena}, {"CRC2", p.CRC2}})) {
        ui::MsgBox("The results file could not be saved: " + cesta_hd + "\\VYSLEDKY.DAT", ui::vbCritical | ui::vbOKOnly,
                   "Error");
        return;
    }
    const std::vector<Hrac> puvodni = seznam();
    std::vector<Hrac> novy = puvodni;
    novy.push_back({jmeno, zvolena_trida, zvolena_postavicka});
    nastav_seznam(novy);
    if (!save_dat()) {
        // Undoes both steps: the arrays get the old list back, and the results section written
        // above is removed again.
        nastav_seznam(puvodni);
        vysledky_ini().Path(cesta_hd + "\\VYSLEDKY.DAT");
        vysledky_ini().Section(jmeno);
        vysledky_ini().DeleteOwnSection();
        return;
    }

    // Reached only on success. After a refusal or a failed save the name, figure and class stay as
    // entered, ready for another try.
    jmeno_hrace.setText("");
    kresli_trvale("EMPTY", kFotka.x, kFotka.y, true);
    zdroj_grafiky.setPicture(ui::Picture());
    trida_pic.setVisible(false);
    zvolena_postavicka = kNevybrano;
    zvolena_trida = kNevybrano;
    // Brings the new player into view as the last row: with 6 players the window starts at 2 and
    // shows 2..6. For five or fewer, zobraz_seznam() sets the start to 1 itself.
    prvni_zobrazeny = pocet_hracu > 5 ? pocet_hracu - 4 : pocet_hracu;
    zobraz_seznam();
}

void frm_jmena::smaz_hrace() {
    const int r = vybrany_radek();
    if (r < 0) {
        pipni();
        ui::MsgBox(kNevybranKeSmazani, ui::vbOKOnly | ui::vbExclamation, kNotice);
        return;
    }
    if (ui::MsgBox(kOpravduSmazat, ui::vbYesNo | ui::vbQuestion, kOtazka) != ui::vbYes) return;

    const int s = cislo(radek_se_jmeny(r).Tag());
    // Also keeps the erase below inside the vector, where slot s is element s - 1.
    if (s < 1 || s > pocet_hracu) return;
    const std::vector<Hrac> puvodni = seznam();
    // Copied before nastav_seznam() moves the later players down one slot, after which this slot
    // holds someone else or nothing.
    const std::string jmeno = jmena_hracu[static_cast<std::size_t>(s)];
    std::vector<Hrac> novy = puvodni;
    novy.erase(novy.begin() + (s - 1));
    nastav_seznam(novy);
    // The list is saved before the results are touched, so a failed save costs the player nothing.
    if (!save_dat()) {
        nastav_seznam(puvodni);
        return;
    }

    // A section another listed player still reads stays: in an older list two
    // players of one name, or of names that differ only in case, read one section.
    std::vector<std::string> zbyli;
    for (const Hrac& h : novy) zbyli.push_back(h.jmeno);
    vysledky_ini().Path(cesta_hd + "\\VYSLEDKY.DAT");
    vysledky_ini().Section(jmeno);
    vysledky_ini().DeleteSectionUnlessRead(zbyli);
    // Slots after the deleted one have shifted, so the numbers in the row Tags must be renewed.
    zobraz_seznam();
}

void frm_jmena::pokracuj_na_hru() {
    ui::Screen().setMousePointer(ui::kPointerHourglass);
    const int r = vybrany_radek();
    // No selection becomes slot 0, which the range test below refuses along with a blank row.
    const int s = r < 0 ? 0 : cislo(radek_se_jmeny(r).Tag());
    if (s < 1 || s > pocet_hracu) {
        ui::Screen().setMousePointer(ui::kPointerDefault);
        pipni();
        ui::MsgBox(kNevybranKeHre, ui::vbOKOnly | ui::vbExclamation, kCtiTo);
        return;
    }
    const auto i = static_cast<std::size_t>(s);
    // Handed over before the next screen is shown, so that it finds the chosen player in place.
    // This form unloads itself last.
    aktualni_hrac = jmena_hracu[i];
    trida_hrace = tridy_hracu[i];
    postavicka_hrace = postavicky_hracu[i];
    ui::screens().get("frm_planek").Show();
    ui::Screen().setMousePointer(ui::kPointerDefault);
    Unload();
}

// --- events -------------------------------------------------------------------------------

void frm_jmena::Form_Load() {
    const int tpp = ui::Screen().TwipsPerPixelX();
    const int tppY = ui::Screen().TwipsPerPixelY();
    // Sizes are in twips. At 15 twips per pixel the form is 9600 wide; on a screen 1024 pixels
    // (15360 twips) wide its left edge lies at (15360 - 9600) / 2 = 2880.
    Move((ui::Screen().Width() - 640 * tpp) / 2, (ui::Screen().Height() - 480 * tppY) / 2, 640 * tpp, 480 * tppY);
    // The background goes in first, because nacti_hrace() ends by drawing the arrows lastingly on
    // top of it.
    setPicture(nacti_obrazek(obrazek("POZADI")));
    prvni_zobrazeny = 1;
    setTag(kZadnyTag);
    zvolena_postavicka = kNevybrano;
    zvolena_trida = kNevybrano;
    nacti_hrace();
}

// The pointer is over the bare form, so the class hint disappears and whatever is lit goes out.
void frm_jmena::Form_MouseMove(int, int, float, float) {
    if (help.Visible()) help.setVisible(false);
    if (cislo(Tag()) != kZadny) {
        vycisti_stary_aktiv();
        setTag(kZadnyTag);
    }
}

void frm_jmena::aktivni_MouseMove(int Index, int Button, int, float, float) {
    // While a button is held the pressed picture stays; lighting anything now would draw over it.
    if (Button != 0) return;
    const int tag = cislo(Tag());
    if (tag == Index) return;
    // The old picture goes out before rozsvit() reuses the single background box.
    if (tag != kZadny) vycisti_stary_aktiv();
    setTag(std::to_string(Index));
    rozsvit(kTlacitka[Index].najeti, kTlacitka[Index].misto.x, kTlacitka[Index].misto.y);
}

void frm_jmena::aktivni_MouseDown(int Index, int Button, int, float, float) {
    if (Button != ui::kLeftButton) return;
    kresli_prechodne(kTlacitka[Index].stisk, kTlacitka[Index].misto.x, kTlacitka[Index].misto.y);
}

void frm_jmena::aktivni_MouseUp(int Index, int Button, int, float, float) {
    if (Button != ui::kLeftButton) return;
    // Redrawn before the action, which may open a message box or unload the form.
    kresli_prechodne(kTlacitka[Index].najeti, kTlacitka[Index].misto.x, kTlacitka[Index].misto.y);
    switch (Index) {
        case kSmazat: smaz_hrace(); break;
        case kNovy: uloz_noveho_hrace(); break;
        case kPokracovat: pokracuj_na_hru(); break;
        case kNahoru:
            prvni_zobrazeny = std::max(1, prvni_zobrazeny - 1);
            zobraz_seznam();
            break;
        case kDolu:
            prvni_zobrazeny = std::min<int>(prvni_zobrazeny + 1, pocet_hracu);
            zobraz_seznam();
            break;
        default: break;
    }
}

// Selecting a row stores its index in the form's Tag, so the figure lit by that click stays while
// the pointer remains on the row and goes out over another one. The white text is not affected.
void frm_jmena::radek_se_jmeny_MouseMove(int Index, int Button, int, float, float) {
    if (Button != 0) return;
    const int tag = cislo(Tag());
    if (tag == kZadny || tag == Index) return;
    vycisti_stary_aktiv();
    setTag(kZadnyTag);
}

void frm_jmena::radek_se_jmeny_MouseUp(int Index, int Button, int, float, float) {
    if (Button != ui::kLeftButton) return;
    const int s = cislo(radek_se_jmeny(Index).Tag());
    if (s < 1 || s > pocet_hracu) return;
    if (cislo(Tag()) != kZadny) vycisti_stary_aktiv();
    setTag(std::to_string(Index));
    const int ck = postavicky_hracu[static_cast<std::size_t>(s)];
    const tabulky::Bod& b = tabulky::kPostavicky[ck].zvyrazneni;
    // Lights the figure of the chosen player: figure 7 uses picture A7, the same one shown when
    // the pointer is over that figure.
    rozsvit("A" + std::to_string(ck), b.x, b.y);
    for (int r = 0; r < kRadky; ++r) radek_se_jmeny(r).setForeColor(r == Index ? kBila : kCerna);
}

void frm_jmena::postavicky_MouseMove(int Index, int Button, int, float, float) {
    if (Button != 0) return;
    const int tag = cislo(Tag());
    if (tag == Index) return;
    if (tag != kZadny) vycisti_stary_aktiv();
    setTag(std::to_string(Index));
    const tabulky::Bod& b = tabulky::kPostavicky[static_cast<std::size_t>(Index)].zvyrazneni;
    rozsvit("A" + std::to_string(Index), b.x, b.y);
}

void frm_jmena::postavicky_MouseUp(int Index, int Button, int, float, float) {
    if (Button != ui::kLeftButton) return;
    zobraz_fotku(Index);
    zvolena_postavicka = static_cast<std::uint8_t>(Index);
}

void frm_jmena::tridy_aktiv_MouseMove(int Index, int, int, float, float) {
    const std::string napoveda = kNapovedy[Index];
    // Mouse moves arrive continually; leaving early avoids moving and redrawing a hint that is
    // already right.
    if (help.Visible() && help.Caption() == napoveda) return;
    help.setCaption(napoveda);
    const gfx::Rect b = obdelnik(tabulky::kTridy[static_cast<std::size_t>(Index)]);
    // The hint sizes itself to its caption, so the text is set before Width() is read. It is
    // centred on the right edge of the area: with b.x = 100, b.w = 30 and a hint 80 wide, the left
    // side is 100 - 40 + 30 = 90 and the middle 130.
    help.Move(b.x - help.Width() / 2 + b.w, b.y + 33);
    help.setVisible(true);
}

void frm_jmena::tridy_aktiv_MouseUp(int Index, int Button, int, float, float) {
    if (Button != ui::kLeftButton) return;
    help.setVisible(false);
    // Hidden before the screen is copied below, so that the old marker does not end up in the new
    // marker's background.
    trida_pic.setVisible(false);
    zdroj_grafiky.setPicture(nacti_obrazek(cesta_dat + "\\jmena\\posuvnik." + barevny_rezim));
    const int w = zdroj_grafiky.getPicture().Width(), h = zdroj_grafiky.getPicture().Height();
    const gfx::Rect& b = tridy_aktiv(Index).rect();
    // The shift of 5 pixels must equal the one in the copy below, or the background inside the box
    // would not line up with the screen around it.
    trida_pic.Move(b.x - 5, b.y - 5, w, h);
    // The marker over the screen's own pixels, its magenta left out.
    gdi::BitBlt(trida_pic.hDC(), 0, 0, w, h, hDC(), b.x - 5, b.y - 5, gdi::SRCCOPY);
    pruhledne_vykresli(trida_pic, zdroj_grafiky.getPicture().Handle(), 0, 0, kSvetlaMagenta);
    trida_pic.Refresh();
    trida_pic.setVisible(true);
    // Labels count from 0 and classes from 1.
    zvolena_trida = static_cast<std::uint8_t>(Index + 1);
}

// Setting KeyAscii to 0 drops the key. Negative codes are caught before the cast, which would turn
// them into huge values. Enter is dropped too, being a control character.
void frm_jmena::jmeno_hrace_KeyPress(int& KeyAscii) {
    if (KeyAscii == 8) return;  // Backspace edits
    if (KeyAscii < 0 || !povoleny_znak(static_cast<char32_t>(KeyAscii))) KeyAscii = 0;
}

}  // namespace zoo
