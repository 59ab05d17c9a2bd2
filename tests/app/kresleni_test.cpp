// Colour-keyed drawing through the mask recipe, and the speech bubble's shape.
#include <gtest/gtest.h>

#include <string>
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

using namespace zoo;
namespace gdi = platform::gdi;
namespace gfx = platform::gfx;
namespace ui = platform::ui;
using gfx::Bitmap;
using gfx::Color;
using gfx::rgb;

namespace {

constexpr Color kKlicEntrance = rgb(248, 0, 248);

Bitmap pozadi(int w, int h) {
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.setPixel(x, y, rgb(10 + 20 * x, 10 + 30 * y, 77));
    return b;
}

// A 4 x 3 sprite: `klic` where the mask says 'k', plain colours elsewhere.
Bitmap sprajt(const char* maska, Color klic) {
    Bitmap b(4, 3);
    for (int i = 0; i < 12; ++i)
        b.setPixel(i % 4, i / 4, maska[i] == 'k' ? klic : rgb(200, 40 + 10 * i, 5 * i));
    return b;
}

struct ZmenaUlozeni {
    explicit ZmenaUlozeni(int bity) : puvodni(gfx::storageBits()) { gfx::setStorageBits(bity); }
    ~ZmenaUlozeni() { gfx::setStorageBits(puvodni); }
    int puvodni;
};

struct Pripad {
    const char* nazev;
    const char* maska;  // 12 cells, 'k' = key colour
    Color barva_klice;  // the colour the key pixels of the sprite have
    Color klic;         // the key passed
    int x, y;
    int bity;  // how the display stores colours
};

class MaskRecipe : public ::testing::TestWithParam<Pripad> {};

TEST_P(MaskRecipe, KeyPixelsLeaveTheBackgroundAndTheSourceIsUnchanged) {
    const Pripad& p = GetParam();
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
            const int sx = x - p.x, sy = y - p.y;
            if (zdroj.inside(sx, sy) && gfx::stored(zdroj.at(sx, sy)) != gfx::stored(p.klic))
                ocekavana = zdroj.at(sx, sy);
            EXPECT_EQ(vysledek.at(x, y), ocekavana) << p.nazev << " at (" << x << ", " << y << ")";
        }
    EXPECT_EQ(*gdi::bitmapFromHandle(bmZdroj), zdroj) << p.nazev << ": the source changed";

    gdi::SelectObject(cil, stary);
    gdi::DeleteObject(bmCil);
    gdi::DeleteObject(bmZdroj);
    gdi::DeleteDC(cil);
}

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
    platform::HeadlessBackend backend_;
    ui::Application app_{backend_};
};

TEST_F(OnControls, OnlyAPictureBoxIsDrawnOn) {
    auto& f = app_.screens().get<Platno>();
    f.obraz.setAutoRedraw(true);
    f.obraz.Move(0, 0, 8, 6);
    f.obraz.setPicture(pozadi(8, 6));
    const Bitmap pred = f.obraz.image();
    const ui::Picture sprite(sprajt("k..k.kk.k..k", kSvetlaMagenta));

    pruhledne_vykresli(f.popisek, sprite.Handle(), 0, 0, kSvetlaMagenta);
    pruhledne_vykresli(f.text, sprite.Handle(), 0, 0, kSvetlaMagenta);
    EXPECT_EQ(f.obraz.image(), pred);

    pruhledne_vykresli(f.obraz, sprite.Handle(), 1, 1, kSvetlaMagenta);
    EXPECT_EQ(f.obraz.image().at(1, 1), pred.at(1, 1));             // a key pixel
    EXPECT_EQ(f.obraz.image().at(2, 1), sprite.bitmap().at(1, 0));  // a plain one
    EXPECT_EQ(f.obraz.ScaleMode(), 3);
}

// --- the bubble --------------------------------------------------------------------

bool je(const Bitmap& b, int x, int y, Color c) { return b.inside(x, y) && b.at(x, y) == c; }

TEST(Bubble, SizeCornersAndInside) {
    struct {
        int y0, y1;
    } const pripady[] = {{2, 240}, {27, 240}, {77, 240}, {2, 200}, {52, 200}, {2, 290}, {152, 290}};
    for (const auto& p : pripady) {
        SCOPED_TRACE("y0 " + std::to_string(p.y0) + ", y1 " + std::to_string(p.y1));
        const Bitmap b = bublina(2, p.y0, 400, p.y1, 20, StranaOcasu::Centr);
        EXPECT_EQ(b.width(), 454);
        EXPECT_EQ(b.height(), p.y1 + 54);
        EXPECT_TRUE(je(b, 0, 0, kSvetlaMagenta));
        EXPECT_TRUE(je(b, 25, p.y0 + 23, gfx::kWhite));
        // Closed outline: neither fill crossed it.
        EXPECT_TRUE(je(b, 201, (p.y0 + p.y1) / 2, gfx::kWhite));
        EXPECT_TRUE(je(b, 398, p.y0 + 25, gfx::kWhite));
        EXPECT_TRUE(je(b, 3, p.y0 + 1, kSvetlaMagenta));      // outside the rounded corner
        EXPECT_TRUE(je(b, 399, p.y1 - 1, kSvetlaMagenta));    // outside the bottom-right corner
        EXPECT_TRUE(je(b, 201, p.y0 - 2, kSvetlaMagenta));    // above the top edge
        EXPECT_TRUE(je(b, 420, (p.y0 + p.y1) / 2, kSvetlaMagenta));
        EXPECT_TRUE(je(b, 201, p.y0, gfx::kBlack));            // the top edge itself
    }
}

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
    for (int y = y1 + 2; y < bez.height(); ++y)
        for (int x = 0; x < bez.width(); ++x) ASSERT_TRUE(je(bez, x, y, kSvetlaMagenta)) << x << ", " << y;
}

TEST(Bubble, CentredTailIsCentredOnTheMiddle) {
    // Just under the bottom edge only the first (largest) circle shows.
    const int y1 = 240, y = y1 + 3;
    const Bitmap b = bublina(2, 2, 400, y1, 20, StranaOcasu::Centr);
    int vlevo = -1, vpravo = -1;
    for (int x = 0; x < b.width(); ++x)
        if (b.at(x, y) != kSvetlaMagenta) {
            if (vlevo < 0) vlevo = x;
            vpravo = x;
        }
    ASSERT_GE(vlevo, 0);
    EXPECT_NEAR((vlevo + vpravo) / 2.0, 201.0, 0.5);
    EXPECT_GT(vpravo - vlevo, 25);
}

TEST(Bubble, SideWords) {
    EXPECT_EQ(strana_ocasu("ZLEVA"), StranaOcasu::Zleva);
    EXPECT_EQ(strana_ocasu("ZPRAVA"), StranaOcasu::Zprava);
    EXPECT_EQ(strana_ocasu("CENTR"), StranaOcasu::Centr);
    EXPECT_EQ(strana_ocasu("zleva"), StranaOcasu::Zadny);
    EXPECT_EQ(strana_ocasu(""), StranaOcasu::Zadny);
}

TEST_F(OnControls, BubbleBecomesThePictureAndSizesTheBox) {
    auto& f = app_.screens().get<Platno>();
    strana_bubliny = "ZPRAVA";
    f.obraz.setAutoRedraw(true);
    nakresli_bublinu(f.obraz, 2, 2, 400, 240, 20);
    f.obraz.setAutoRedraw(false);
    EXPECT_EQ(f.obraz.ScaleWidth(), 454);
    EXPECT_EQ(f.obraz.ScaleHeight(), 294);
    ASSERT_FALSE(f.obraz.getPicture().empty());
    EXPECT_EQ(f.obraz.getPicture().bitmap(), bublina(2, 2, 400, 240, 20, StranaOcasu::Zprava));
    // What the box repaints from.
    f.obraz.Refresh();
    EXPECT_EQ(f.obraz.image().at(0, 0), kSvetlaMagenta);
    EXPECT_EQ(f.obraz.image().at(25, 25), gfx::kWhite);
}

}  // namespace
