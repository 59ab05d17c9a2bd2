/*
 * Deals ten gapped sentences with a box over each gap, checks the typed words and offers
 * suggestions in a growing bubble. nacti_data fills three stores that share one entry number, and
 * vyber_otazky draws from them, so the data must be loaded first. The round then lives in the
 * Tags: a sentence label holds its entry number, a box its answer. A click on an icon notes the
 * row in the bubble's Tag, and the timer later follows row and entry number back to the
 * suggestions.
 */
#include "games/typed/doplnovani.h"

#include "app/spolecne.h"
#include "app/tabulky/hry.h"
#include "games/data_hry.h"
#include "platform/runtime/text.h"
#include "platform/ui/cursors.h"
#include "platform/ui/handler.h"
#include "platform/ui/layout.h"

namespace zoo {

namespace ui = platform::ui;
namespace txt = platform::text;
namespace tab = zoo::tabulky;

namespace {

constexpr const char* kMezera = "???";
// Begins with kMezera itself, so a search for the narrow gap still finds where the widened one
// starts.
constexpr const char* kSirokaMezera = "????????";

// Each answer box lies 2 above its sentence, the same offset vyber_otazky uses when it places the
// boxes again. The icons follow a table of their own instead of the even row spacing.
ui::Layout rozvrzeni() {
    ui::Layout l;
    for (int i = 0; i < 10; ++i) {
        const tab::Obdelnik& v = tab::kVetaDoplnovani;
        l.push_back(ui::control("text_radek", i)
                        .at(v.x, v.y + tab::kRoztecRadku * i, v.w, v.h)
                        .transparent()
                        .border(1)
                        .font(ui::sansSerif(12))
                        .caption("")
                        .pointer(ui::gloveCursor()));
        l.push_back(ui::control("odpoved", i)
                        .at(v.x, v.y - 2 + tab::kRoztecRadku * i, 72, 28)
                        .font(ui::sansSerif(12))
                        .align(ui::kAlignCenter)
                        .tabIndex(i)
                        .text(""));
        l.push_back(ui::control("bublina", i)
                        .at(tab::kIkonaBublinyX, tab::kIkonaBublinyY[static_cast<std::size_t>(i)],
                            tab::kIkonaBublinySirka, tab::kIkonaBublinyVyska)
                        .transparent()
                        .caption("")
                        .pointer(ui::pointingHandCursor()));
    }
    l.push_back(ui::control("bublina_pic").at(461, 0, 155, 77).border(0).autoSize().hidden());
    const int mx[3] = {12, 8, 32}, my[3] = {20, 36, 52}, mw[3] = {101, 121, 97};
    for (int k = 0; k < 3; ++k)
        l.push_back(ui::control("mozna_odpoved", k)
                        .in("bublina_pic")
                        .at(mx[k], my[k], mw[k], 17)
                        .font(ui::sansSerif(8.25, true))
                        .align(ui::kAlignCenter)
                        .transparent()
                        .caption("Mozna odpoved")
                        .hidden());
    l.push_back(ui::control("casovac").interval(RostouciBublina::kInterval).disabled());
    return l;
}

}  // namespace

std::string rozsir_mezeru(const std::string& veta) {
    const std::size_t p = veta.find(kMezera);
    if (p == std::string::npos) return {};
    return veta.substr(0, p) + kSirokaMezera + veta.substr(p + 3);
}

hra_doplnovani::hra_doplnovani(int cislo, int polozek) : Hra(cislo), polozek_(polozek) {
    ui::applyLayout(*this, rozvrzeni());
    bublina.onClick = ui::forward(this, &hra_doplnovani::bublina_Click);
    casovac.onTimer = ui::forward(this, &hra_doplnovani::casovac_Timer);
    bublina_pic.onMouseDown = ui::forward(this, &hra_doplnovani::bublina_pic_MouseDown);
    odpoved.onClick = ui::forward(this, &hra_doplnovani::odpoved_Click);
    odpoved.onKeyPress = ui::forward(this, &hra_doplnovani::odpoved_KeyPress);
}

void hra_doplnovani::nacti_data() {
    // One more than the item count, as entries are numbered from 1. Places the file does not fill
    // stay empty and are passed over by the draw.
    const auto n = static_cast<std::size_t>(polozek_) + 1;
    veta_.assign(n, std::string());
    odpoved_.assign(n, std::string());
    navrh_.assign(n, {});
    DatovySoubor f(soubor_dat());
    nacti_zaznamy(f, polozek_, [&](int k) {
        std::string veta = f.radek();
        // All five parts of a record are read before the sentence is judged. Leaving earlier would
        // let the next record begin in the middle of this one.
        std::array<std::string, 3> navrhy;
        for (std::string& s : navrhy) s = f.pole();
        std::string odp = f.pole();
        const auto i = static_cast<std::size_t>(k);
        veta_[i] = rozsir_mezeru(veta);
        if (veta_[i].empty()) return;  // no gap: an empty entry
        navrh_[i] = std::move(navrhy);
        odpoved_[i] = std::move(odp);
    });
}

// The colour mode serves as the file's extension and so picks the picture strip.
void hra_doplnovani::po_datech() { bublina_.nacti_pruh(cesta_dat + "\\HRY\\BUB_HRA2." + barevny_rezim); }

void hra_doplnovani::vyber_otazky() {
    // The draw below repeats until it meets an unused sentence and could not end if too few were
    // there, hence this check before anything is changed.
    over_dost_polozek(veta_, 10, soubor_dat());
    nove_kolo();
    zamichej();
    for (int i = 0; i < 10; ++i) {
        ui::Label& r = text_radek(i);
        ui::TextBox& o = odpoved(i);
        o.setLocked(false);
        r.setCaption("");
        r.setAutoSize(true);
        int x = 0;
        // Draws again while the entry is empty or its text already stands in a row above. Texts
        // are compared, not numbers, so two entries with the same sentence count as one. Rows
        // further down may still show the last round and are not looked at.
        for (bool znovu = true; znovu;) {
            x = nahodne_cislo(1, polozek_);
            const std::string& v = veta_[static_cast<std::size_t>(x)];
            znovu = v.empty();
            for (int j = 0; j < i && !znovu; ++j) znovu = v == text_radek(j).Caption();
        }
        const auto xi = static_cast<std::size_t>(x);
        if (i > 0) r.setTop(text_radek(i - 1).Top() + tab::kRoztecRadku);
        r.setBorderStyle(0);
        r.setCaption(veta_[xi]);
        // The entry number, kept as text; casovac_Timer finds the row's suggestions by it.
        r.setTag(std::to_string(x));
        r.setLeft(text_radek(0).Left());
        o.setText("");
        o.setTag(odpoved_[xi]);
        o.setTop(r.Top() - 2);
        // The box covers the widened gap from its first question mark.
        setFontName(r.FontName());
        setFontSize(r.FontSize());
        // TextWidth measures in the form's font, so the label's name and size had to be set on the
        // form first. The search cannot fail, because an entry without a gap is never drawn.
        o.setLeft(r.Left() + TextWidth(veta_[xi].substr(0, veta_[xi].find(kMezera))));
    }
}

// True means wrong. The box is locked as a side effect, so the word cannot be changed after the
// check. Blanks around the typed word are forgiven, but capitals and small letters must match the
// stored answer.
bool hra_doplnovani::radek_je_spatne(int i) {
    ui::TextBox& o = odpoved(i);
    o.setLocked(true);
    return txt::Trim(o.Text()) != o.Tag();
}

void hra_doplnovani::vypust_bublinu() {
    for (int k = 0; k < 3; ++k) mozna_odpoved(k).setVisible(false);
    bublina_.zavri();
}

void hra_doplnovani::pred_pruvodcem() {
    // The guide hides this screen: an opening must not go on drawing meanwhile.
    vypust_bublinu();
    bublina_.zavri_a_zastav();
}

void hra_doplnovani::bublina_Click(int Index) {
    // Hides the suggestions of the row opened before; otherwise they would stand in the new bubble
    // while it grows.
    vypust_bublinu();
    // The timer handler gets no row number, so the row is left for it here.
    bublina_pic.setTag(std::to_string(Index));
    bublina_.otevri(bublina(Index).Left() - 75, bublina(Index).Top() - 25);
}

void hra_doplnovani::casovac_Timer() {
    // Nothing more happens until tik reports true; only then may the suggestions appear.
    if (!bublina_.tik()) return;
    const int radek = static_cast<int>(txt::Val(bublina_pic.Tag()));
    if (radek < 0 || radek > 9) return;
    // A Tag without a number reads as 0 and is turned away by the next line, which also keeps the
    // index within navrh_. With 37 in the Tag the captions come from navrh_[37].
    const long long x = txt::roundToInteger(txt::Val(text_radek(radek).Tag()));
    if (x < 1 || x > polozek_) return;
    for (int k = 0; k < 3; ++k) {
        mozna_odpoved(k).setCaption(navrh_[static_cast<std::size_t>(x)][static_cast<std::size_t>(k)]);
        mozna_odpoved(k).setVisible(true);
    }
}

void hra_doplnovani::bublina_pic_MouseDown(int Button, int, float X, float Y) {
    if (Button != ui::kLeftButton) return;
    // A click within the bubble leaves it open, so the suggestions can be read on.
    if (bublina_.mimo_bublinu(X, Y)) vypust_bublinu();
}

void hra_doplnovani::Form_Click() { vypust_bublinu(); }

void hra_doplnovani::odpoved_Click(int) { vypust_bublinu(); }

void hra_doplnovani::odpoved_KeyPress(int Index, int& KeyAscii) { enter_na_dalsi(odpoved, 10, Index, KeyAscii); }

}  // namespace zoo
