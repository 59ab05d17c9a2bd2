// Colour-keyed drawing (one pass, the result of the mask recipe), and the speech
// bubble's shape.
#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "app/kresleni.h"
#include "app/spolecne.h"
#include "platform/backend/headless_backend.h"
#include "platform/gfx/draw.h"
#include "platform/gfx/gdi.h"
#include "platform/ui/application.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/text_box.h"
#include "support/scenario.h"

using namespace zoo;
namespace gdi = platform::gdi;
namespace gfx = platform::gfx;
namespace ui = platform::ui;
using gfx::Bitmap;
using gfx::Color;
using gfx::rgb;

namespace {

// At 16 or 15 bits red and blue keep five bits each, so 248 and 255 both become 31 and this key
// equals kSvetlaMagenta once stored; at 24 bits the two stay different.
constexpr Color kKlicEntrance = rgb(248, 0, 248);

// A gradient in which every pixel of the 8 x 6 size used here has its own colour, so a pixel drawn
// one place off shows up. The blue of 77 keeps it clear of both magentas. Red passes 255 beyond x
// = 12 and green beyond y = 8, so larger sizes need smaller steps.
Bitmap pozadi(int w, int h) {
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.setPixel(x, y, rgb(10 + 20 * x, 10 + 30 * y, 77));
    return b;
}

// A 4 x 3 sprite: `klic` where the mask says 'k', plain colours elsewhere.
Bitmap sprajt(const char* maska, Color klic) {
    // The mask is read row by row: cell i lies at (i % 4, i / 4), so cell 6 is (2, 1) and, if
    // plain, rgb(200, 100, 30). Plain blue stops at 55, so no plain cell can be taken for a
    // magenta key. The mask must have at least 12 characters.
    Bitmap b(4, 3);
    for (int i = 0; i < 12; ++i)
        b.setPixel(i % 4, i / 4, maska[i] == 'k' ? klic : rgb(200, 40 + 10 * i, 5 * i));
    return b;
}

// Sets the global storage depth for one scope and puts the old one back in the destructor, also
// when an ASSERT leaves the test early. The old depth is read in the initializer, before the body
// overwrites it.
struct ZmenaUlozeni {
    explicit ZmenaUlozeni(int bity) : puvodni(gfx::storageBits()) { gfx::setStorageBits(bity); }
    ~ZmenaUlozeni() { gfx::setStorageBits(puvodni); }
    int puvodni;
};

// The sprite's key pixels and the key passed to the drawing are separate fields, so that a case
// can have them differ in value and yet match, or not, depending on the depth. The offset may be
// negative or reach past the 8 x 6 background.
struct Pripad {
    const char* nazev;
    const char* maska;  // 12 cells, 'k' = key colour
    Color barva_klice;  // the colour the key pixels of the sprite have
    Color klic;         // the key passed
    int x, y;
    int bity;  // how the display stores colours
};

class MaskRecipe : public ::testing::TestWithParam<Pripad> {};

// Works out each destination pixel independently of the drawing code: the sprite's pixel where the
// sprite covers it and its stored colour is not the stored key, the background everywhere else.
TEST_P(MaskRecipe, KeyPixelsLeaveTheBackgroundAndTheSourceIsUnchanged) {
    const Pripad& p = GetParam();
    // Declared before the bitmaps, so they are made at the case's depth and the old depth returns
    // only after they are gone.
    ZmenaUlozeni ulozeni(p.bity);
    const Bitmap puvodni_cil = pozadi(8, 6);
    const Bitmap zdroj = sprajt(p.maska, p.barva_klice);

    gdi::HDC cil = gdi::CreateCompatibleDC(0);
    gdi::HBITMAP bmCil = gdi::adoptBitmap(puvodni_cil);
    gdi::HGDIOBJ stary = gdi::SelectObject(cil, bmCil);
    gdi::HBITMAP bmZdroj = gdi::adoptBitmap(zdroj);

    pruhledne_vykresli_dc(cil, bmZdroj, p.x, p.y, p.klic);

    const Bitmap& vysledek = *gdi::bitmapFromHandle(bmCil);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) {
            Color ocekavana = puvodni_cil.at(x, y);
            // Destination to sprite coordinates. With the offset (-1, -1), destination (0, 0)
            // reads sprite (1, 1), which is cell 5 of the mask; in ".kk.k..k.kk." that is plain,
            // so rgb(200, 90, 25) is expected.
            const int sx = x - p.x, sy = y - p.y;
            if (zdroj.inside(sx, sy) && gfx::stored(zdroj.at(sx, sy)) != gfx::stored(p.klic))
                ocekavana = zdroj.at(sx, sy);
            EXPECT_EQ(vysledek.at(x, y), ocekavana) << p.nazev << " at (" << x << ", " << y << ")";
        }
    EXPECT_EQ(*gdi::bitmapFromHandle(bmZdroj), zdroj) << p.nazev << ": the source changed";

    // The DC must let go of the bitmap first: GDI does not delete a bitmap that is still selected.
    // The reference vysledek ends with bmCil, so all comparisons come before this.
    gdi::SelectObject(cil, stary);
    gdi::DeleteObject(bmCil);
    gdi::DeleteObject(bmZdroj);
    gdi::DeleteDC(cil);
}

// The last two cases draw the same sprite with the same key and differ only in depth: at 16 bits
// the key pixels vanish, at 24 they are drawn as 255,0,255. Tests are named by index because
// googletest allows no spaces or punctuation in a parameter name; nazev appears in the failure
// messages instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, MaskRecipe,
    ::testing::Values(
        Pripad{"no key pixel: copied whole", "............", kSvetlaMagenta, kSvetlaMagenta, 2, 1, 24},
        Pripad{"only key: nothing changes", "kkkkkkkkkkkk", kSvetlaMagenta, kSvetlaMagenta, 2, 1, 24},
        Pripad{"mixed, at an offset", "k..k.kk.k..k", kSvetlaMagenta, kSvetlaMagenta, 3, 2, 24},
        Pripad{"mixed, partly outside", "k..k.kk.k..k", kSvetlaMagenta, kSvetlaMagenta, 6, 4, 24},
        Pripad{"mixed, above and left", ".kk.k..k.kk.", kSvetlaMagenta, kSvetlaMagenta, -1, -1, 24},
        // On a 16-bit display both magentas are stored as one colour.
        Pripad{"16 bits: 248,0,248 hides 255,0,255", "k..k.kk.k..k", kSvetlaMagenta, kKlicEntrance, 1, 1, 16},
        Pripad{"24 bits: 248,0,248 keeps 255,0,255", "k..k.kk.k..k", kSvetlaMagenta, kKlicEntrance, 1, 1, 24}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// A form with one control of each kind.
class Platno : public ui::Form {
public:
    ui::PictureBox obraz{*this, "obraz"};
    ui::Label popisek{*this, "popisek"};
    ui::TextBox text{*this, "text"};
};

class OnControls : public ::testing::Test {
protected:
    void SetUp() override { vynuluj_spolecne(); }
    // Must stay above app_, which is built on a reference to it: members are constructed in this
    // order and destroyed in reverse.
    platform::HeadlessBackend backend_;
    ui::Application app_{backend_};
};

TEST_F(OnControls, OnlyAPictureBoxIsDrawnOn) {
    auto& f = app_.screens().get<Platno>();
    // With AutoRedraw on, drawing goes into the box's lasting image, which is what image()
    // compares below.
    f.obraz.setAutoRedraw(true);
    f.obraz.Move(0, 0, 8, 6);
    f.obraz.setPicture(pozadi(8, 6));
    const Bitmap pred = f.obraz.image();
    const ui::Picture sprite(sprajt("k..k.kk.k..k", kSvetlaMagenta));

    pruhledne_vykresli(f.popisek, sprite.Handle(), 0, 0, kSvetlaMagenta);
    pruhledne_vykresli(f.text, sprite.Handle(), 0, 0, kSvetlaMagenta);
    EXPECT_EQ(f.obraz.image(), pred);

    pruhledne_vykresli(f.obraz, sprite.Handle(), 1, 1, kSvetlaMagenta);
    // Drawn at (1, 1), the sprite's cell 0, a 'k', falls on box pixel (1, 1), and cell 1, plain
    // rgb(200, 50, 5), on (2, 1).
    EXPECT_EQ(f.obraz.image().at(1, 1), pred.at(1, 1));             // a key pixel
    EXPECT_EQ(f.obraz.image().at(2, 1), sprite.bitmap().at(1, 0));  // a plain one
    // Scale mode 3 is pixels: the box measures in pixels once it has been drawn on.
    EXPECT_EQ(f.obraz.ScaleMode(), 3);
}

// --- one pass against the recipe's twelve steps ----------------------------------

// The mask recipe, step by step, as the classic program draws it: the reference.
void dvanact_kroku(gdi::HDC cil, gdi::HBITMAP bitmapa, int x, int y, Color klic) {
    // Leaves before anything is created when the handle is no bitmap, so there is nothing to
    // release.
    gdi::BITMAP bm;
    if (gdi::GetObject(bitmapa, sizeof bm, &bm) == 0) return;
    const int w = bm.bmWidth, h = bm.bmHeight;
    gdi::HDC dcZdroj = gdi::CreateCompatibleDC(cil), dcZaloha = gdi::CreateCompatibleDC(cil),
             dcMaska = gdi::CreateCompatibleDC(cil), dcInverze = gdi::CreateCompatibleDC(cil),
             dcPrace = gdi::CreateCompatibleDC(cil);
    // The two masks are monochrome. The two colour copies are made compatible with cil and not
    // with one of the new memory DCs, because a memory DC starts with a monochrome bitmap and
    // would yield monochrome copies.
    gdi::HBITMAP bmMaska = gdi::CreateBitmap(w, h, 1, 1, nullptr), bmInverze = gdi::CreateBitmap(w, h, 1, 1, nullptr),
                 bmZaloha = gdi::CreateCompatibleBitmap(cil, w, h), bmPrace = gdi::CreateCompatibleBitmap(cil, w, h);
    gdi::HGDIOBJ stZdroj = gdi::SelectObject(dcZdroj, bitmapa), stZaloha = gdi::SelectObject(dcZaloha, bmZaloha),
                 stMaska = gdi::SelectObject(dcMaska, bmMaska), stInverze = gdi::SelectObject(dcInverze, bmInverze),
                 stPrace = gdi::SelectObject(dcPrace, bmPrace);
    // The source is blackened in place further down, so a copy is kept to restore it from.
    gdi::BitBlt(dcZaloha, 0, 0, w, h, dcZdroj, 0, 0, gdi::SRCCOPY);
    // Blitting colour to monochrome turns pixels of the source DC's background colour white and
    // all others black. With the key as that colour, dcMaska becomes white on key pixels and black
    // on the sprite.
    const Color pozadi = gdi::SetBkColor(dcZdroj, klic);
    gdi::BitBlt(dcMaska, 0, 0, w, h, dcZdroj, 0, 0, gdi::SRCCOPY);
    // Has to be restored before dcZdroj becomes a destination: white in a monochrome source is
    // painted in the destination DC's background colour, so the AND with dcInverze would otherwise
    // filter the sprite through the key instead of through white.
    gdi::SetBkColor(dcZdroj, pozadi);
    gdi::BitBlt(dcInverze, 0, 0, w, h, dcMaska, 0, 0, gdi::NOTSRCCOPY);
    // The picture is put together in dcPrace, so the destination itself is written just once, by
    // the finished result.
    gdi::BitBlt(dcPrace, 0, 0, w, h, cil, x, y, gdi::SRCCOPY);
    // AND with the mask keeps the background under key pixels and blackens it where the sprite
    // will go.
    gdi::BitBlt(dcPrace, 0, 0, w, h, dcMaska, 0, 0, gdi::SRCAND);
    // The opposite on the source: key pixels go black, the sprite's own pixels stay.
    gdi::BitBlt(dcZdroj, 0, 0, w, h, dcInverze, 0, 0, gdi::SRCAND);
    // At each pixel one of the two sides is now black, so OR simply joins them: background
    // 10,10,77 under a key pixel meets 0,0,0 and stays 10,10,77.
    gdi::BitBlt(dcPrace, 0, 0, w, h, dcZdroj, 0, 0, gdi::SRCPAINT);
    gdi::BitBlt(cil, x, y, w, h, dcPrace, 0, 0, gdi::SRCCOPY);
    // The bitmap belongs to the caller, who gets it back with its key pixels.
    gdi::BitBlt(dcZdroj, 0, 0, w, h, dcZaloha, 0, 0, gdi::SRCCOPY);
    gdi::SelectObject(dcZdroj, stZdroj);
    gdi::SelectObject(dcZaloha, stZaloha);
    gdi::SelectObject(dcMaska, stMaska);
    gdi::SelectObject(dcInverze, stInverze);
    gdi::SelectObject(dcPrace, stPrace);
    // Only the four bitmaps made here are deleted; bitmapa was merely deselected above.
    for (gdi::HGDIOBJ o : {bmMaska, bmInverze, bmZaloha, bmPrace}) gdi::DeleteObject(o);
    for (gdi::HDC dc : {dcZdroj, dcZaloha, dcMaska, dcInverze, dcPrace}) gdi::DeleteDC(dc);
}

// Pixels of the key, of colours a 15/16-bit display stores as the key, and others
// (some with a high byte, which the recipe drops).
Bitmap nahodny_obrazek(std::mt19937& g, int w, int h, Color klic) {
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Color c = g() & 0x00FFFFFFu;
            // Of six equal chances, two give the key itself, one a near key, one a colour with a
            // high byte, and two leave the random colour.
            switch (g() % 6) {
                case 0:
                case 1: c = klic & 0x00FFFFFFu; break;
                // Keeps the top five bits of each channel and randomizes the lower ones. For the
                // key 255,0,255 red and blue land in 248 to 255 and green in 0 to 3; green gets
                // only two random bits because a 16-bit display keeps six bits of it.
                case 2: c = (klic & 0x00F8F8F8u) | (g() & 0x00070307u); break;
                case 3: c |= (g() % 2 ? 0xFF000000u : 0x02000000u); break;
                default: break;
            }
            b.row(y)[x] = c;  // raw, so that a high byte stays
        }
    return b;
}

// An offset that puts the sprite (size n) across, at or beyond an edge of a
// destination of size m, or anywhere.
int posun(std::mt19937& g, int n, int m) {
    // For a sprite of 4 on a destination of 8 these are -5, -4, -3, -1, 0, 1, 4, 7, 8 and 9: clear
    // of the edge, just touching it from outside, one pixel showing, flush, and the same at the
    // far side.
    const int kraje[] = {-n - 1, -n, -n + 1, -1, 0, 1, m - n, m - 1, m, m + 1};
    // One time in three any offset from -n - 1 to m + n + 1, so -5 to 13 for sizes 4 and 8. The
    // cast to int comes before the subtraction, which must be able to go below zero.
    if (g() % 3 == 0) return static_cast<int>(g() % static_cast<unsigned>(m + 2 * n + 3)) - n - 1;
    return kraje[g() % std::size(kraje)];
}

TEST(KeyedDraw, OnePassGivesTheTwelveStepsResultOnBitmaps) {
    // A fixed seed makes the cases repeatable. The generator runs on across the depths, so each
    // depth gets 400 cases of its own.
    std::mt19937 g(20261227);
    for (int bity : {24, 16, 15}) {
        ZmenaUlozeni ulozeni(bity);
        for (int i = 0; i < 400; ++i) {
            const int W = 1 + static_cast<int>(g() % 40), H = 1 + static_cast<int>(g() % 30);
            const int w = 1 + static_cast<int>(g() % 40), h = 1 + static_cast<int>(g() % 30);
            // The last key carries a high byte, to compare how both procedures treat one in the
            // key as well as in the pixels.
            const Color klice[] = {kSvetlaMagenta, kKlicEntrance, static_cast<Color>(g() & 0x00FFFFFFu),
                                   0x02FF00FFu};
            const Color klic = klice[g() % std::size(klice)];
            const int x = posun(g, w, W), y = posun(g, h, H);
            const Bitmap cil = nahodny_obrazek(g, W, H, klic), zdroj = nahodny_obrazek(g, w, h, klic);

            // Runs one drawing procedure on its own bitmaps made from the same cil and zdroj, so
            // the second run does not see what the first one drew.
            auto kresli = [&](auto postup) {
                gdi::HDC dc = gdi::CreateCompatibleDC(0);
                gdi::HBITMAP bmCil = gdi::adoptBitmap(cil), bmZdroj = gdi::adoptBitmap(zdroj);
                gdi::HGDIOBJ stary = gdi::SelectObject(dc, bmCil);
                postup(dc, bmZdroj, x, y, klic);
                // A copy, not a reference: the bitmap behind the handle is deleted before the
                // lambda returns.
                Bitmap vysledek = *gdi::bitmapFromHandle(bmCil);
                EXPECT_EQ(*gdi::bitmapFromHandle(bmZdroj), zdroj) << "the source changed";
                gdi::SelectObject(dc, stary);
                gdi::DeleteObject(bmCil);
                gdi::DeleteObject(bmZdroj);
                gdi::DeleteDC(dc);
                return vysledek;
            };
            const Bitmap jednim = kresli(pruhledne_vykresli_dc), krokove = kresli(dvanact_kroku);
            // Stops at the first difference; the message holds the sizes, offset, depth and key
            // needed to find the case again.
            ASSERT_EQ(jednim, krokove) << bity << " bits, " << w << "x" << h << " at (" << x << ", " << y
                                       << ") onto " << W << "x" << H << ", key " << std::hex << klic;
        }
    }
}

// Monochrome pictures and destinations are drawn by the recipe itself.
TEST(KeyedDraw, MonochromeBitmapsGiveTheTwelveStepsResult) {
    std::mt19937 g(7);
    const Bitmap barevny = nahodny_obrazek(g, 9, 7, kSvetlaMagenta);
    Bitmap mono(6, 5, Bitmap::Format::Mono);
    for (int i = 0; i < 30; ++i) mono.setPixel(i % 6, i / 6, g() % 2 ? gfx::kWhite : gfx::kBlack);
    // Covers a monochrome sprite on colour, a colour sprite on monochrome, and monochrome on both
    // sides. Drawn at (2, 1), the first fits inside the 9 x 7 destination, while the other two run
    // over the right and bottom edges of the 6 x 5 one.
    struct {
        const Bitmap& cil;
        const Bitmap& zdroj;
        Color klic;
    } const pripady[] = {{barevny, mono, gfx::kWhite}, {mono, barevny, kSvetlaMagenta}, {mono, mono, gfx::kBlack}};
    for (const auto& p : pripady) {
        auto kresli = [&](auto postup) {
            gdi::HDC dc = gdi::CreateCompatibleDC(0);
            gdi::HBITMAP bmCil = gdi::adoptBitmap(p.cil), bmZdroj = gdi::adoptBitmap(p.zdroj);
            gdi::HGDIOBJ stary = gdi::SelectObject(dc, bmCil);
            postup(dc, bmZdroj, 2, 1, p.klic);
            Bitmap vysledek = *gdi::bitmapFromHandle(bmCil);
            gdi::SelectObject(dc, stary);
            gdi::DeleteObject(bmCil);
            gdi::DeleteObject(bmZdroj);
            gdi::DeleteDC(dc);
            return vysledek;
        };
        EXPECT_EQ(kresli(pruhledne_vykresli_dc), kresli(dvanact_kroku));
    }
}

// Two picture boxes alike, each with a box inside it (so that what reads of the
// box see, its composite, differs from what drawing on it changes, its surface).
class DvaObrazy : public ui::Form {
public:
    ui::PictureBox a{*this, "a"};
    ui::PictureBox b{*this, "b"};
    ui::PictureBox va{*this, "va"};
    ui::PictureBox vb{*this, "vb"};
};

TEST_F(OnControls, OnePassGivesTheTwelveStepsResultOnPictureBoxes) {
    std::mt19937 g(11);
    auto& f = app_.screens().get<DvaObrazy>();
    f.Show();
    const Bitmap vnitrni_obrazek = nahodny_obrazek(g, 12, 9, kSvetlaMagenta);
    for (auto [box, vnitrni] : {std::pair{&f.a, &f.va}, std::pair{&f.b, &f.vb}}) {
        // The boxes lie side by side, at x 0 to 29 and 40 to 69, so neither covers the other and
        // their composites can be compared.
        box->Move(box == &f.a ? 0 : 40, 0, 30, 20);
        // The container is set before the Move, so that 3, 4 is a position inside the box and not
        // on the form.
        vnitrni->setContainer(*box);
        vnitrni->Move(3, 4, 12, 9);
        vnitrni->setPicture(vnitrni_obrazek);
    }
    for (bool trvale : {false, true}) {
        for (int i = 0; i < 20; ++i) {
            const Bitmap pozadi_boxu = nahodny_obrazek(g, 30, 20, kSvetlaMagenta);
            const Bitmap zdroj = nahodny_obrazek(g, 1 + static_cast<int>(g() % 30), 1 + static_cast<int>(g() % 20),
                                                 kSvetlaMagenta);
            const int x = posun(g, zdroj.width(), 30), y = posun(g, zdroj.height(), 20);
            // Both boxes start each round from the same setting and picture, so a difference found
            // below comes from this round's drawing.
            for (ui::PictureBox* box : {&f.a, &f.b}) {
                box->setAutoRedraw(trvale);
                box->setPicture(pozadi_boxu);
                box->Refresh();
            }
            const ui::Picture obrazek(zdroj);
            // The tested drawing goes to one box and the twelve steps to its twin, with the same
            // picture, offset and key.
            pruhledne_vykresli(f.a, obrazek.Handle(), x, y, kSvetlaMagenta);
            dvanact_kroku(f.b.hDC(), obrazek.Handle(), x, y, kSvetlaMagenta);
            ASSERT_EQ(f.a.surface(), f.b.surface()) << (trvale ? "AutoRedraw" : "") << " at (" << x << ", " << y << ")";
            ASSERT_EQ(f.a.image(), f.b.image());
            ASSERT_EQ(f.a.composite(), f.b.composite());
            EXPECT_EQ(obrazek.bitmap(), zdroj);
        }
    }
}

// --- the bubble --------------------------------------------------------------------

bool je(const Bitmap& b, int x, int y, Color c) { return b.inside(x, y) && b.at(x, y) == c; }

TEST(Bubble, SizeCornersAndInside) {
    struct {
        int y0, y1;
    } const pripady[] = {{2, 240}, {27, 240}, {77, 240}, {2, 200}, {52, 200}, {2, 290}, {152, 290}};
    for (const auto& p : pripady) {
        // The checks below only report true or false, so the trace tells which pair of edges
        // failed.
        SCOPED_TRACE("y0 " + std::to_string(p.y0) + ", y1 " + std::to_string(p.y1));
        const Bitmap b = bublina(2, p.y0, 400, p.y1, 20, StranaOcasu::Centr);
        // The bitmap reaches 54 pixels past the right and bottom edges, 400 + 54 = 454 and 240 +
        // 54 = 294. Moving the top edge y0 does not change the size.
        EXPECT_EQ(b.width(), 454);
        EXPECT_EQ(b.height(), p.y1 + 54);
        EXPECT_TRUE(je(b, 0, 0, kSvetlaMagenta));
        EXPECT_TRUE(je(b, 25, p.y0 + 23, gfx::kWhite));
        // Closed outline: neither fill crossed it.
        EXPECT_TRUE(je(b, 201, (p.y0 + p.y1) / 2, gfx::kWhite));
        EXPECT_TRUE(je(b, 398, p.y0 + 25, gfx::kWhite));
        // One pixel diagonally inside the corner (2, y0) of the rectangle, which the rounding cuts
        // away; the next check does the same at (400, y1).
        EXPECT_TRUE(je(b, 3, p.y0 + 1, kSvetlaMagenta));      // outside the rounded corner
        EXPECT_TRUE(je(b, 399, p.y1 - 1, kSvetlaMagenta));    // outside the bottom-right corner
        EXPECT_TRUE(je(b, 201, p.y0 - 2, kSvetlaMagenta));    // above the top edge
        EXPECT_TRUE(je(b, 420, (p.y0 + p.y1) / 2, kSvetlaMagenta));
        EXPECT_TRUE(je(b, 201, p.y0, gfx::kBlack));            // the top edge itself
    }
}

// The words run opposite to the place in the bitmap: Zleva has its tail under the right end, at x
// 434, and Zprava under the left end, at x 10. Each of the two is also checked to be empty where
// the other's tail would be.
TEST(Bubble, TailBySide) {
    const int y1 = 240;
    struct {
        StranaOcasu strana;
        int bily_x, bily_y;   // a point of the tail's smallest circle
        int volny_x, volny_y; // where another side's tail would be
    } const pripady[] = {
        {StranaOcasu::Zleva, 400 + 20 + 14, y1 + 20 + 15, 10, y1 + 35},
        {StranaOcasu::Zprava, 2 + 5 + 3, y1 + 20 + 15, 434, y1 + 35},
        {StranaOcasu::Centr, 201 + 8, y1 + 20 + 15, 10, y1 + 35},
    };
    for (const auto& p : pripady) {
        const Bitmap b = bublina(2, 2, 400, y1, 20, p.strana);
        EXPECT_TRUE(je(b, p.bily_x, p.bily_y, gfx::kWhite)) << static_cast<int>(p.strana);
        EXPECT_TRUE(je(b, p.volny_x, p.volny_y, kSvetlaMagenta)) << static_cast<int>(p.strana);
    }
    const Bitmap bez = bublina(2, 2, 400, y1, 20, StranaOcasu::Zadny);
    // Starts two rows below y1 to leave out the bottom edge itself; from row 242 to the last, 293,
    // nothing but the key colour may appear.
    for (int y = y1 + 2; y < bez.height(); ++y)
        for (int x = 0; x < bez.width(); ++x) ASSERT_TRUE(je(bez, x, y, kSvetlaMagenta)) << x << ", " << y;
}

TEST(Bubble, CentredTailIsCentredOnTheMiddle) {
    // Just under the bottom edge only the first (largest) circle shows.
    const int y1 = 240, y = y1 + 3;
    const Bitmap b = bublina(2, 2, 400, y1, 20, StranaOcasu::Centr);
    // Finds the first and last pixel in the row that are not the key colour; -1 means none was
    // found, which the ASSERT catches before the middle is computed.
    int vlevo = -1, vpravo = -1;
    for (int x = 0; x < b.width(); ++x)
        if (b.at(x, y) != kSvetlaMagenta) {
            if (vlevo < 0) vlevo = x;
            vpravo = x;
        }
    ASSERT_GE(vlevo, 0);
    // Dividing by 2.0 keeps the half of an even-width span: 186 to 215 gives 200.5, still within
    // the tolerance around (2 + 400) / 2 = 201.
    EXPECT_NEAR((vlevo + vpravo) / 2.0, 201.0, 0.5);
    EXPECT_GT(vpravo - vlevo, 25);
}

TEST(Bubble, SideWords) {
    EXPECT_EQ(strana_ocasu("ZLEVA"), StranaOcasu::Zleva);
    EXPECT_EQ(strana_ocasu("ZPRAVA"), StranaOcasu::Zprava);
    EXPECT_EQ(strana_ocasu("CENTR"), StranaOcasu::Centr);
    // The words are matched by case: in lower case the same word gives the bubble without a tail.
    EXPECT_EQ(strana_ocasu("zleva"), StranaOcasu::Zadny);
    EXPECT_EQ(strana_ocasu(""), StranaOcasu::Zadny);
}

TEST_F(OnControls, BubbleBecomesThePictureAndSizesTheBox) {
    auto& f = app_.screens().get<Platno>();
    // nakresli_bublinu takes no side; it comes from this shared variable, which must be set before
    // the call.
    strana_bubliny = "ZPRAVA";
    f.obraz.setAutoRedraw(true);
    nakresli_bublinu(f.obraz, 2, 2, 400, 240, 20);
    f.obraz.setAutoRedraw(false);
    EXPECT_EQ(f.obraz.ScaleWidth(), 454);
    EXPECT_EQ(f.obraz.ScaleHeight(), 294);
    // Asserted, since the next line reads the picture's bitmap.
    ASSERT_FALSE(f.obraz.getPicture().empty());
    EXPECT_EQ(f.obraz.getPicture().bitmap(), bublina(2, 2, 400, 240, 20, StranaOcasu::Zprava));
    // What the box repaints from.
    f.obraz.Refresh();
    EXPECT_EQ(f.obraz.image().at(0, 0), kSvetlaMagenta);
    EXPECT_EQ(f.obraz.image().at(25, 25), gfx::kWhite);
}

// --- on the screen, at each display depth ----------------------------------------------

// The guide walks in on frames drawn on one magenta and is keyed with the other
// where the display stores both alike: no key colour may show, whichever the depth.
class KeyColour : public ::testing::TestWithParam<int> {};

TEST_P(KeyColour, NoneShowsAfterTheGuidesEntrance) {
    zoo_test::Scenario::Options o;
    o.screen.bitsPerPixel = GetParam();
    // Takes the depth before the scenario can change it and, being declared before s, puts it back
    // after s is destroyed.
    const ZmenaUlozeni obnova(gfx::storageBits());  // the depth outlives the program otherwise
    zoo_test::Scenario s(o);
    s.addPlayer("Eva", 2, 3);
    s.toMap();
    s.toPavilion(zoo_test::spotOf("\\zirafy"));
    s.callGuide();
    const Bitmap& obrazovka = s.driver().screenImage();
    int klicovych = 0;
    for (int y = 0; y < obrazovka.height(); ++y)
        for (int x = 0; x < obrazovka.width(); ++x) {
            // Drops the high byte, so a magenta pixel counts whatever that byte holds.
            const Color c = obrazovka.at(x, y) & 0x00FFFFFFu;
            if (c == kSvetlaMagenta || c == kKlicEntrance) ++klicovych;
        }
    EXPECT_EQ(klicovych, 0) << GetParam() << " bits";
}

// At 24 bits the two magentas are stored apart, at 16 and 15 as one colour, so both situations are
// run.
INSTANTIATE_TEST_SUITE_P(Depths, KeyColour, ::testing::Values(24, 16, 15),
                         [](const auto& info) { return std::to_string(info.param) + "bits"; });

}  // namespace
