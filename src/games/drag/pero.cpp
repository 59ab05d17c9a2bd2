/*
 * Lets a click on a row underline a word or rub its line out, under rules that differ between two
 * games. A click becomes a pixel position, slovo_na_x finds the word there by measuring text
 * widths, and the chosen tool then changes both the row's word list and the drawing. The lists in
 * podtrzene_ are the record of what is underlined, so list and screen must change together. The
 * functions before the class work without a screen and take the width function as a parameter.
 */
#include "games/drag/pero.h"

#include <cmath>

#include "app/spolecne.h"
#include "app/tabulky/hry.h"
#include "games/data_hry.h"
#include "games/drag/vrstvy.h"
#include "games/hra.h"
#include "platform/gfx/gdi.h"
#include "platform/runtime/text.h"
#include "platform/ui/desktop.h"

namespace zoo {

using namespace platform::text;
namespace ui = platform::ui;
namespace gdi = platform::gdi;
namespace gfx = platform::gfx;

// Built once on first use and kept for the program's life, which matters because Pero stores only
// a reference to its rules.
const pravidla_pera& pero_hra13() {
    static const pravidla_pera p = [] {
        pravidla_pera r;
        r.barva_pera = gfx::rgb(255, 0, 0);
        r.obrazek_pera = "\\HRY\\RED8.";
        r.misto_pera = {zoo::tabulky::kNastrojeLiche.zvyrazneni_pera.x, zoo::tabulky::kNastrojeLiche.zvyrazneni_pera.y};
        r.obrazek_gumy = "\\HRY\\ERASE8.";
        r.misto_gumy = {zoo::tabulky::kNastrojeLiche.zvyrazneni_gumy.x, zoo::tabulky::kNastrojeLiche.zvyrazneni_gumy.y};
        return r;
    }();
    return p;
}

const pravidla_pera& pero_hra15() {
    static const pravidla_pera p = [] {
        pravidla_pera r;
        r.slova_za_carkou = false;
        r.vcetne_okraju = false;
        // Whole-word search keeps a short word apart from a longer one that contains it: with
        // "leset " in the list, les does not count as underlined.
        r.cela_slova_v_seznamu = true;
        r.bez_tecky = true;
        r.barva_pera = gfx::rgb(0, 0, 255);
        r.kazde_tlacitko = true;
        r.zachyt_okna = true;
        r.obrazek_pera = "\\HRY\\BLUE14.";
        r.misto_pera = {zoo::tabulky::kNastrojeSpatne.zvyrazneni_pera.x, zoo::tabulky::kNastrojeSpatne.zvyrazneni_pera.y};
        r.obrazek_gumy = "\\HRY\\ERASE14.";
        r.misto_gumy = {zoo::tabulky::kNastrojeSpatne.zvyrazneni_gumy.x, zoo::tabulky::kNastrojeSpatne.zvyrazneni_gumy.y};
        r.trvale_zvyrazneni = true;
        r.guma_uzsi = true;
        return r;
    }();
    return p;
}

// Positions are 1-based, as in InStr and Mid. In "pes, kos " the first word ends before position 4
// and the next starts at 6; the last ends before the blank at 9. Widths are measured from the
// row's start, not summed word by word, so they match the printed text.
std::optional<zasazene_slovo> slovo_na_x(const std::string& radek, int x, const sirka_textu& sirka,
                                         const pravidla_pera& p) {
    std::size_t zacatek = 1;
    for (;;) {
        std::size_t dalsi = 0;  // where the next word starts, 0 for none
        std::size_t konec = 0;  // the position in front of which the word ends
        if (p.slova_za_carkou) {
            std::size_t q = InStr(zacatek, radek, ", ");
            if (q) {
                konec = q;
                dalsi = q + 2;
            } else {
                std::size_t b = InStr(zacatek, radek, " ");
                konec = b ? b : Len(radek) + 1;
            }
        } else {
            std::size_t b = InStr(zacatek, radek, " ");
            // Under this rule a word needs a blank behind it, so text after the last blank can't
            // be hit.
            if (!b) return std::nullopt;  // past the last word
            konec = b;
            dalsi = b + 1;
        }
        const int od = sirka(Left(radek, zacatek - 1));
        const int po = sirka(Left(radek, konec - 1));
        const bool zasah = p.vcetne_okraju ? od <= x && x <= po : od < x && x < po;
        if (zasah) return zasazene_slovo{Mid(radek, zacatek, konec - zacatek), od, po};
        if (!dalsi) return std::nullopt;
        zacatek = dalsi;
    }
}

bool je_podtrzeno(const std::string& seznam, const std::string& slovo, const pravidla_pera& p) {
    if (!p.cela_slova_v_seznamu) return InStr(1, seznam, slovo) > 0;
    // The second test covers the first word of the list, which has no blank in front of it.
    return InStr(1, seznam, " " + slovo + " ") > 1 || Left(seznam, Len(slovo) + 1) == slovo + " ";
}

std::optional<std::string> bez_slova(const std::string& seznam, const std::string& slovo, const pravidla_pera& p) {
    const std::size_t delka = Len(slovo);
    if (p.cela_slova_v_seznamu) {
        // The blank in front goes with the word; the one behind it stays.
        if (std::size_t k = InStr(1, seznam, " " + slovo + " "))
            return Left(seznam, k - 1) + Mid(seznam, k + delka + 1);
        if (std::size_t k = InStr(1, seznam, slovo + " ")) return Left(seznam, k - 1) + Mid(seznam, k + delka + 1);
        return std::nullopt;
    }
    if (std::size_t k = InStr(1, seznam, slovo)) return Left(seznam, k - 1) + Mid(seznam, k + delka + 1);
    return std::nullopt;
}

// With od = 40, po = 75 and a period 4 pixels wide, the line under a word ending in a period runs
// from 40 to 71.
podtrzeni cara(const zasazene_slovo& z, const sirka_textu& sirka, const pravidla_pera& p) {
    int x2 = z.po;
    if (p.bez_tecky && Right(z.slovo, 1) == ".") x2 -= sirka(".");
    return {z.od, x2, 2};
}

// The 3-pixel line at y = 2 covers rows 1 to 3, and its ends reach one pixel further out. For od =
// 40 and po = 75 the strip covers x from 39 to 76 and y from -1 to 3.
platform::gfx::Rect pruh_gumy(const zasazene_slovo& z) { return {z.od - 1, -1, z.po - z.od + 3, 5}; }

// --- the piece on a screen ---------------------------------------------------------

Pero::Pero(Hra& hra, ui::ControlArray<ui::Label>& radky, ui::PictureBox& m_over, const pravidla_pera& p)
    : hra_(hra), radky_(radky), m_over_(m_over), p_(p) {
    // The pen restores strips of the clean background from it: all of it, at its size.
    hra.zaloha_pozadi.setAutoRedraw(true);
    hra.zaloha_pozadi.setAutoSize(true);
}

int Pero::sirka(const std::string& t) const { return hra_.TextWidth(t); }

// Resets only the stored state; nothing is drawn or wiped here.
void Pero::nove_kolo() {
    for (auto& s : podtrzene_) s.clear();
    barva_ = kGuma;
}

void Pero::vyber_pero() { vyber(p_.barva_pera, p_.obrazek_pera, p_.misto_pera, false); }

void Pero::vyber_gumu() { vyber(kGuma, p_.obrazek_gumy, p_.misto_gumy, true); }

// Shared by both tools. barva_ doubles as the tool in use, so no pen may have the colour kGuma.
void Pero::vyber(gfx::Color barva, const std::string& obrazek, gfx::Point misto, bool guma) {
    auto na_vrstvach = [&](auto&& kresli) {
        na_okne(hra_, kresli);
        if (p_.trvale_zvyrazneni) do_obrazu(hra_, kresli);
    };
    // Must run before the new picture and position are set, because m_over_ still describes the
    // old highlight's rectangle. Choosing the same tool again skips this and only redraws the
    // highlight.
    if (barva_ != barva) {
        // The old highlight goes: its rectangle from the clean background.
        const int x = m_over_.Left(), y = m_over_.Top(), w = m_over_.Width(), h = m_over_.Height();
        na_vrstvach([&] { gdi::BitBlt(hra_.hDC(), x, y, w, h, hra_.zaloha_pozadi.hDC(), x, y, gdi::SRCCOPY); });
    }
    m_over_.setPicture(obrazek_nebo_nic(cesta_dat + obrazek + barevny_rezim));
    m_over_.Move(misto.x, misto.y);
    if (guma && p_.guma_uzsi) m_over_.setWidth(m_over_.Width() - 1);
    // Read again here, since the narrowing above changes the width and the last column must not be
    // copied.
    const int w = m_over_.Width(), h = m_over_.Height();
    na_vrstvach([&] { gdi::BitBlt(hra_.hDC(), misto.x, misto.y, w, h, m_over_.hDC(), 0, 0, gdi::SRCCOPY); });
    barva_ = barva;
}

bool Pero::klik(int Index, int Button, float X) {
    // An ignored click returns true, so the caller does not take it for a click that missed every
    // word.
    if (hra_.zkontrolovano() || (!p_.kazde_tlacitko && Button != ui::kLeftButton)) return true;
    // Twips to whole pixels: at 15 twips per pixel, X = 44 gives 2.
    const int x = static_cast<int>(std::floor(X / static_cast<float>(ui::Screen().TwipsPerPixelX())));
    const auto z = slovo_na_x(radky_(Index).Caption(), x, [this](const std::string& t) { return sirka(t); }, p_);
    if (!z) return false;
    if (barva_ != kGuma)
        tahni(Index, *z);
    else
        gumuj(Index, *z);
    return true;
}

void Pero::tahni(int Index, const zasazene_slovo& z) {
    std::string& seznam = podtrzene(Index);
    // A second stroke on the same word would add it to the list twice, and one pass of the eraser
    // would then leave a copy behind.
    if (je_podtrzeno(seznam, z.slovo, p_)) return;
    seznam += z.slovo + " ";
    const ui::Label& r = radky_(Index);
    const podtrzeni c = cara(z, [this](const std::string& t) { return sirka(t); }, p_);
    // The line is measured from the row label; adding its left edge and bottom gives form
    // coordinates.
    const int x1 = r.Left() + c.x1, x2 = r.Left() + c.x2, y = r.Top() + r.Height() + c.y;
    if (p_.zachyt_okna) {
        na_okne(hra_, [&] {
            hra_.setDrawWidth(3);
            hra_.Line(static_cast<float>(x1), static_cast<float>(y), static_cast<float>(x2), static_cast<float>(y),
                      barva_);
        });
        // The stroke exists only on the window until this copy makes it part of the screen's
        // picture.
        zachyt();
        return;
    }
    auto cara_perem = [&] {
        // Palette-relative, as the pen of the classic screens is given.
        const gdi::HPEN pero = gdi::CreatePen(gdi::PS_INSIDEFRAME, 3, barva_ | 0x02000000u);
        const gdi::HDC dc = hra_.hDC();
        const gdi::HGDIOBJ stare = gdi::SelectObject(dc, pero);
        gdi::MoveTo(dc, x1, y);
        gdi::LineTo(dc, x2, y);
        // The old pen goes back first, because GDI must not delete a pen that is still selected
        // into a device context.
        gdi::SelectObject(dc, stare);
        gdi::DeleteObject(pero);
    };
    do_obrazu(hra_, cara_perem);
    na_okne(hra_, cara_perem);
}

void Pero::gumuj(int Index, const zasazene_slovo& z) {
    const ui::Label& r = radky_(Index);
    const int x = r.Left() + z.od, y = r.Top() + r.Height() + 2;
    // Only a word whose underline shows: its first point has the pen's colour.
    gfx::Color bod = 0;
    // Reads the colour at the middle of the line's thickness, where tahni drew it, so the position
    // must stay in step with the y from cara.
    na_okne(hra_, [&] { bod = gdi::GetPixel(hra_.hDC(), x, y); });
    std::string& seznam = podtrzene(Index);
    // Both the screen and the list must agree before anything is removed; otherwise the click
    // leaves the row alone.
    if (bod == p_.barva_pera && !Trim(seznam).empty())
        if (auto bez = bez_slova(seznam, z.slovo, p_)) {
            seznam = *bez;
            const gfx::Rect s = pruh_gumy(z);
            const int sx = r.Left() + s.x, sy = r.Top() + r.Height() + s.y;
            auto obnov = [&] {
                gdi::BitBlt(hra_.hDC(), sx, sy, s.w, s.h, hra_.zaloha_pozadi.hDC(), sx, sy, gdi::SRCCOPY);
            };
            // With the window capture the picture is renewed by zachyt below, so only the window
            // is restored here.
            if (!p_.zachyt_okna) do_obrazu(hra_, obnov);
            na_okne(hra_, obnov);
        }
    if (p_.zachyt_okna) zachyt();
}

// Copies the 640 by 480 window into pozadi and makes that image the form's picture. The box needs
// its full size before the copy, or the part outside it would be lost.
void Pero::zachyt() {
    ui::PictureBox& p = hra_.pozadi;
    p.setAutoRedraw(true);
    p.Move(0, 0, 640, 480);
    na_okne(hra_, [&] { gdi::BitBlt(p.hDC(), 0, 0, 640, 480, hra_.hDC(), 0, 0, gdi::SRCCOPY); });
    hra_.setPicture(p.Image());
}

}  // namespace zoo
