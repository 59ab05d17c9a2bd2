/*
 * Copies bitmaps onto a device context without the pixels of a key colour, and builds a speech
 * bubble surrounded by such a colour. A transparent copy goes from the picture box to its device
 * context, then to the platform's one-pass call, and on to the step-by-step masks only when that
 * call declines. The bubble is a bitmap of its own, made as outline, fills and tail circles in
 * that order. Its tail side comes from the shared strana_bubliny when nakresli_bublinu draws it
 * for a box.
 */
#include "app/kresleni.h"

#include "app/spolecne.h"
#include "platform/gfx/draw.h"
#include "platform/ui/picture_box.h"

namespace zoo {

namespace gdi = platform::gdi;
namespace gfx = platform::gfx;

namespace {

// The mask recipe step by step, through five contexts and four work bitmaps: what
// drawKeyed does in one pass, for the cases it leaves (monochrome bitmaps).
void po_krocich(gdi::HDC cil, gdi::HBITMAP bitmapa, int x, int y, gfx::Color klic) {
    gdi::BITMAP bm;
    // Returning here leaves nothing to release, as no context or bitmap has been created yet.
    if (gdi::GetObject(bitmapa, sizeof bm, &bm) == 0) return;
    const int w = bm.bmWidth, h = bm.bmHeight;

    // Five contexts: source, save copy, mask, inverse mask, work area.
    gdi::HDC dcZdroj = gdi::CreateCompatibleDC(cil);
    gdi::HDC dcZaloha = gdi::CreateCompatibleDC(cil);
    gdi::HDC dcMaska = gdi::CreateCompatibleDC(cil);
    gdi::HDC dcInverze = gdi::CreateCompatibleDC(cil);
    gdi::HDC dcPrace = gdi::CreateCompatibleDC(cil);
    // One bit per pixel is what makes the later copy from the source turn colours into a black and
    // white mask.
    gdi::HBITMAP bmMaska = gdi::CreateBitmap(w, h, 1, 1, nullptr);
    gdi::HBITMAP bmInverze = gdi::CreateBitmap(w, h, 1, 1, nullptr);
    gdi::HBITMAP bmZaloha = gdi::CreateCompatibleBitmap(cil, w, h);
    gdi::HBITMAP bmPrace = gdi::CreateCompatibleBitmap(cil, w, h);

    // Each SelectObject returns the object it replaces; these are kept because they must go back
    // before the contexts and bitmaps are deleted.
    gdi::HGDIOBJ stZdroj = gdi::SelectObject(dcZdroj, bitmapa);
    gdi::HGDIOBJ stZaloha = gdi::SelectObject(dcZaloha, bmZaloha);
    gdi::HGDIOBJ stMaska = gdi::SelectObject(dcMaska, bmMaska);
    gdi::HGDIOBJ stInverze = gdi::SelectObject(dcInverze, bmInverze);
    gdi::HGDIOBJ stPrace = gdi::SelectObject(dcPrace, bmPrace);

    // The masking below overwrites the source bitmap itself, so its pixels are saved first and
    // copied back at the end.
    gdi::BitBlt(dcZaloha, 0, 0, w, h, dcZdroj, 0, 0, gdi::SRCCOPY);
    // Key pixels turn white in the mask, every other pixel black.
    const gfx::Color pozadi = gdi::SetBkColor(dcZdroj, klic);
    gdi::BitBlt(dcMaska, 0, 0, w, h, dcZdroj, 0, 0, gdi::SRCCOPY);
    // The old background colour must return before the inverse mask is drawn into this context:
    // white mask bits take the target's background colour, and with the key still set they would
    // not keep the source pixels whole.
    gdi::SetBkColor(dcZdroj, pozadi);
    gdi::BitBlt(dcInverze, 0, 0, w, h, dcMaska, 0, 0, gdi::NOTSRCCOPY);
    gdi::BitBlt(dcPrace, 0, 0, w, h, cil, x, y, gdi::SRCCOPY);
    // For a key pixel the mask is white, so the destination survives here, the source becomes 0
    // below, and the OR gives the destination. For any other pixel the destination becomes 0 and
    // the OR gives the source.
    gdi::BitBlt(dcPrace, 0, 0, w, h, dcMaska, 0, 0, gdi::SRCAND);
    gdi::BitBlt(dcZdroj, 0, 0, w, h, dcInverze, 0, 0, gdi::SRCAND);
    gdi::BitBlt(dcPrace, 0, 0, w, h, dcZdroj, 0, 0, gdi::SRCPAINT);
    // The destination sees one copy, never a half-drawn state.
    gdi::BitBlt(cil, x, y, w, h, dcPrace, 0, 0, gdi::SRCCOPY);
    gdi::BitBlt(dcZdroj, 0, 0, w, h, dcZaloha, 0, 0, gdi::SRCCOPY);

    gdi::SelectObject(dcZdroj, stZdroj);
    gdi::SelectObject(dcZaloha, stZaloha);
    gdi::SelectObject(dcMaska, stMaska);
    gdi::SelectObject(dcInverze, stInverze);
    gdi::SelectObject(dcPrace, stPrace);
    gdi::DeleteObject(bmMaska);
    gdi::DeleteObject(bmInverze);
    gdi::DeleteObject(bmZaloha);
    gdi::DeleteObject(bmPrace);
    gdi::DeleteDC(dcZdroj);
    gdi::DeleteDC(dcZaloha);
    gdi::DeleteDC(dcMaska);
    gdi::DeleteDC(dcInverze);
    gdi::DeleteDC(dcPrace);
}

}  // namespace

void pruhledne_vykresli_dc(gdi::HDC cil, gdi::HBITMAP bitmapa, int x, int y, gfx::Color klic) {
    // Every picture of the program takes the one pass; the result is the recipe's.
    if (gdi::drawKeyed(cil, x, y, bitmapa, klic)) return;
    po_krocich(cil, bitmapa, x, y, klic);
}

void pruhledne_vykresli(platform::ui::Control& cil, gdi::HBITMAP bitmapa, int x, int y, gfx::Color klic) {
    auto* box = dynamic_cast<platform::ui::PictureBox*>(&cil);
    if (!box) return;
    // The box's own scale mode is put back after the drawing, so the caller's coordinates keep
    // their meaning.
    const int meritko = box->ScaleMode();
    box->setScaleMode(3);
    pruhledne_vykresli_dc(box->hDC(), bitmapa, x, y, klic);
    box->setScaleMode(meritko);
}

// The comparison is exact, case included: "zleva" gives Zadny.
StranaOcasu strana_ocasu(std::string_view strana) {
    if (strana == "ZLEVA") return StranaOcasu::Zleva;
    if (strana == "ZPRAVA") return StranaOcasu::Zprava;
    if (strana == "CENTR") return StranaOcasu::Centr;
    return StranaOcasu::Zadny;
}

gfx::Bitmap bublina(int x0, int y0, int x1, int y1, int r, StranaOcasu strana) {
    constexpr double pi = 3.14159;
    constexpr int sirka = 2;
    const gfx::Color cerna = gfx::kBlack, bila = gfx::kWhite;
    // A new picture box's back colour; the fills replace all of it that shows.
    gfx::Bitmap b(x1 + 54, y1 + 54, gfx::Bitmap::Format::Color, gfx::rgb(192, 192, 192));

    // The outline, clockwise from the top left.
    gfx::drawLine(b, {x0 + r, y0}, {x1 - r, y0}, cerna, sirka);
    // Angles run counter-clockwise from the right, so 0 to pi / 2 is the top right quarter; the
    // straight lines stop r short of each corner to meet the arcs.
    gfx::drawCircle(b, x1 - r, y0 + r, r, cerna, sirka, std::nullopt, 0.0, pi / 2);
    gfx::drawLine(b, {x1, y0 + r}, {x1, y1 - r}, cerna, sirka);
    gfx::drawCircle(b, x1 - r, y1 - r, r, cerna, sirka, std::nullopt, 3 * pi / 2, 2 * pi);
    gfx::drawLine(b, {x1 - r, y1}, {x0 + r, y1}, cerna, sirka);
    gfx::drawCircle(b, x0 + r, y1 - r, r, cerna, sirka, std::nullopt, pi, 3 * pi / 2);
    gfx::drawLine(b, {x0, y1 - r}, {x0, y0 + r}, cerna, sirka);
    gfx::drawCircle(b, x0 + r, y0 + r, r, cerna, sirka, std::nullopt, pi / 2, pi);

    // Both fills spread until they meet black, so the outline has to be closed by now. The first
    // starts inside it, the second at (0, 0), which must lie outside.
    gfx::floodFill(b, x0 + r + 3, y0 + r + 3, cerna, bila);
    gfx::floodFill(b, 0, 0, cerna, kSvetlaMagenta);

    struct Kruh {
        double x, y, polomer;
    };
    // Dividing by 2.0 keeps the half pixel: x0 = 10 and x1 = 21 give 15.5.
    const double rr = r, m = x0 + (x1 - x0) / 2.0;
    Kruh kruhy[4];
    switch (strana) {
        case StranaOcasu::Zleva:
            kruhy[0] = {x1 + rr / 4 - 3, y1 + rr / 4 - 3, rr / 1.15};
            kruhy[1] = {x1 + rr / 2 + 5, y1 + rr / 2 + 5, rr / 1.5};
            kruhy[2] = {x1 + rr / 1.5 + 13, y1 + rr / 1.5 + 13, rr / 2};
            kruhy[3] = {x1 + rr + 14, y1 + rr + 15, rr / 3};
            break;
        case StranaOcasu::Zprava:
            kruhy[0] = {x0 + rr + 16, y1 + rr / 4 - 3, rr / 1.15};
            kruhy[1] = {x0 + rr / 1.5 + 13, y1 + rr / 2 + 5, rr / 1.5};
            kruhy[2] = {x0 + rr / 2 + 7, y1 + rr / 1.5 + 13, rr / 2};
            kruhy[3] = {x0 + rr / 4 + 3, y1 + rr + 15, rr / 3};
            break;
        case StranaOcasu::Centr:
            kruhy[0] = {m, y1 + rr / 4 - 3, rr / 1.15};
            kruhy[1] = {m + 2, y1 + rr / 2 + 5, rr / 1.5};
            kruhy[2] = {m + 5, y1 + rr / 1.5 + 13, rr / 2};
            kruhy[3] = {m + 8, y1 + rr + 15, rr / 3};
            break;
        case StranaOcasu::Zadny:
            // Leaving here keeps the circle loop from reading kruhy, which has no values in this
            // case.
            return b;
    }
    // Where circles overlap, the later and smaller one covers the earlier; for r = 20 the radii
    // are about 17.4, 13.3, 10 and 6.7.
    for (const Kruh& k : kruhy) gfx::drawCircle(b, k.x, k.y, k.polomer, cerna, sirka, bila);
    return b;
}

void nakresli_bublinu(platform::ui::PictureBox& obrazek, int x0, int y0, int x1, int y1, int r) {
    gfx::Bitmap b = bublina(x0, y0, x1, y1, r, strana_ocasu(strana_bubliny));
    obrazek.setDrawWidth(2);
    // Both borders are added so that the inside of the box matches the bitmap; the sizes are taken
    // before b is moved into the picture.
    obrazek.setWidth(b.width() + 2 * obrazek.borderWidth());
    obrazek.setHeight(b.height() + 2 * obrazek.borderWidth());
    obrazek.setPicture(platform::ui::Picture(std::move(b)));
}

}  // namespace zoo
