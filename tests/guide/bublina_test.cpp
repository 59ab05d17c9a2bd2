// The guide call, the rabbit's entrance and the speech bubble.
#include "guide_fixture.h"

#include "platform/media/mci_device.h"
#include "platform/runtime/text.h"

namespace guide_test {
namespace {

using Bubble = Guide;

using zoo::frm_kralik;
using zoo::PolozkaMenu;

constexpr int kHraje = platform::media::kModePlaying;

// One case of the layout table. `v` shifts the contents down inside the bubble: greeting at 15 +
// v, offer at 40 + v, row i (from 0) at 80 + v + 25 * i; the other numbers place and size the
// bubble itself.
struct Rozvrzeni {
    const char* volajici;
    const char* tag;  // the caller's tag (the hospital's room)
    bool prichod;
    const char* slova;
    int v, left, top, vyska;
};

class BubbleLayout : public Guide, public ::testing::WithParamInterface<Rozvrzeni> {};

TEST_P(BubbleLayout, PlacesTheBubbleAndItsRows) {
    const Rozvrzeni& p = GetParam();
    start();
    // The tag has to be on the caller before the guide is called, since the two frm_spital cases
    // expect different corners for the bubble.
    d().call([&] { ui::screens().get(p.volajici).setTag(p.tag); });
    callGuideFrom(p.volajici, p.prichod, p.slova);
    frm_kralik& k = kralik();

    EXPECT_EQ(k.bublina_pic.Left(), p.left);
    EXPECT_EQ(k.bublina_pic.Top(), p.top);
    EXPECT_EQ(k.bublina_pic.ScaleWidth(), 454);
    EXPECT_EQ(k.bublina_pic.ScaleHeight(), p.vyska);

    std::vector<std::string> slova;
    // Splits the list at the commas. On the last word `find` gives npos, so `substr(0, npos)`
    // takes the rest and the loop ends: "MAPA,NIC" yields MAPA, then NIC.
    for (std::string s = p.slova;;) {
        auto c = s.find(',');
        slova.push_back(s.substr(0, c));
        if (c == std::string::npos) break;
        s = s.substr(c + 1);
    }
    // These stop the test on a mismatch, because the loop below indexes `polozky_menu` by the
    // positions in `slova`.
    ASSERT_EQ(k.pocet_polozek, static_cast<int>(slova.size()));
    ASSERT_EQ(k.polozky_menu.size(), slova.size());

    // Compares one pixel, the middle of the picture, at the place where it should have been drawn.
    // A picture 20 by 12 expected at 20, 80 is looked up in the bubble at 30, 86.
    auto ukazuje = [&](const ui::Picture& obr, int x, int y) {
        const int cx = obr.Width() / 2, cy = obr.Height() / 2;
        EXPECT_EQ(d().pixel(k.bublina_pic, x + cx, y + cy), obr.bitmap().at(cx, cy)) << "at " << x << ", " << y;
    };
    // The numbers of the greeting and the offer are read back from the guide, so the check holds
    // whichever ones it picked.
    ukazuje(questionPicture("P" + std::to_string(k.pozdrav)), 20, 15 + p.v);
    ukazuje(questionPicture("O" + std::to_string(k.nabidka)), 20, 40 + p.v);
    const ui::Picture tecka = questionPicture("TECKA");
    for (std::size_t i = 0; i < slova.size(); ++i) {
        SCOPED_TRACE(slova[i]);
        // With v = 75 the third word gets y = 80 + 75 + 50 = 205. Its record starts 3 pixels
        // higher, at 202, and ends at 205 plus the word's height; its width runs from the bullet
        // at 20 to the end of the word, which starts at 45.
        const int y = 80 + p.v + 25 * static_cast<int>(i);
        const ui::Picture slovo = questionPicture(slova[i]);
        const PolozkaMenu& r = k.polozky_menu[i];
        EXPECT_EQ(r.word, slova[i]);
        EXPECT_EQ(r.left, 20);
        EXPECT_EQ(r.top, y - 3);
        EXPECT_EQ(r.width, 25 + slovo.Width());
        EXPECT_EQ(r.height, slovo.Height() + 3);
        ukazuje(tecka, 20, y);
        ukazuje(slovo, 45, y);
    }
}

// The shift drops by 25 for each further word, so the last row keeps its place in a bubble of
// given height. In the 294 high ones, three, four and five words give 80 + 75 + 50, 80 + 50 + 75
// and 80 + 25 + 100, which is 205 each time.
INSTANTIATE_TEST_SUITE_P(
    Callers, BubbleLayout,
    ::testing::Values(
        Rozvrzeni{"frm_animace", "", true, "HRA,MAPA,NIC", 75, 120, 138, 294},
        Rozvrzeni{"frm_hra1", "", true, "DALSI_U,KONTROLA,PAVILON,MAPA,NIC", 25, 120, 138, 294},
        Rozvrzeni{"frm_hra13", "", true, "DALSI_U,PAVILON,MAPA,NIC", 50, 120, 138, 294},
        Rozvrzeni{"frm_planek", "", false, "LEKY,N_JINY,KONEC,NIC", 0, 235, 185, 254},
        Rozvrzeni{"frm_lekarna", "", false, "MAPA,NIC", 50, 130, 150, 254},
        Rozvrzeni{"frm_spital", "2", false, "DALPOKOJ,NEM2_1,NEM2_2,NEM2_3,NEM2_4,NEM2_5,MAPA,NIC", 0, 65, 95,
                  344},
        Rozvrzeni{"frm_spital", "4", false, "MAPA,NIC", 150, 75, 20, 344}),
    [](const auto& info) { return std::string(info.param.volajici) + "_" + std::to_string(info.index); });

TEST_F(Bubble, EntranceBlocksInputFramesStandLongEnoughAndTheRabbitShowsThroughTheBubble) {
    start();
    d().call([] { ui::screens().get("frm_animace").Show(); });
    // Called directly and not through `callGuideFrom`, which returns only once the bubble is out
    // and would run past the frames examined here.
    d().call([] { zoo::zavolej_kralika(ui::screens().get("frm_animace"), true, "HRA,MAPA,NIC", "ZLEVA"); });
    frm_kralik& k = kralik();
    // Entry i is the time at which frame i was first seen; entry 0 is read right after the call.
    // The loop adds frames 1 to 13, which leaves 13 gaps to measure.
    std::vector<platform::TimeMs> zacatky{d().now()};
    // The first frame stands: input is off and the cursor hidden.
    ASSERT_TRUE(s().waitFor([&] { return k.kralik_bez_magenty.Visible(); }, 10));
    ASSERT_FALSE(s().bubbleOut());
    EXPECT_EQ(k.snimek, 0);
    EXPECT_FALSE(d().app().loop().hardwareInputEnabled());
    EXPECT_FALSE(d().cursorVisible());
    EXPECT_TRUE(k.kralik_bez_magenty.Visible());
    EXPECT_EQ(k.kralik_bez_magenty.rect(), (gfx::Rect{519, 327, 128, 196}));

    auto& prehravac = d().screen<zoo::frm_planek>().MMControl1;
    bool zvuk_hral = false;
    for (int f = 1; f < 14; ++f) {
        ASSERT_TRUE(s().waitFor([&] { return k.snimek == f; }, 100)) << "frame " << f;
        zacatky.push_back(d().now());
        // The player is shared, so the file name is checked along with the mode. The flag stays
        // set once the sound is caught, as it need not last until the final frame.
        if (f >= 4 && prehravac.FileName() == zoo::cesta_hd + "\\kralik.zvk" && prehravac.Mode() == kHraje)
            zvuk_hral = true;
        // In bubble coordinates this is 40, 165. With three words the first row's record starts at
        // 20, 152 (80 + 75 - 3), so a click that was kept for later would land on HRA.
        if (f == 6) d().click(120 + 40, 138 + 165);  // where the first row will be: dropped
    }
    ASSERT_TRUE(s().waitFor([&] { return s().bubbleOut(); }, 100));
    s().wait(5);
    for (std::size_t i = 1; i < zacatky.size(); ++i) EXPECT_GE(zacatky[i] - zacatky[i - 1], 51) << "frame " << i << " at " << zacatky[i];
    EXPECT_TRUE(zvuk_hral) << "the entrance sound after the fourth frame";

    // The bubble is complete before input returns; the click reached nobody.
    EXPECT_TRUE(d().app().loop().hardwareInputEnabled());
    EXPECT_TRUE(d().cursorVisible());
    EXPECT_EQ(zoo::aktualni_formular, &d().screen("frm_animace"));
    EXPECT_EQ(zoo::vybrany_prikaz, "");
    // The bubble step silenced the entrance sound and speaks the greeting.
    EXPECT_NE(prehravac.Mode(), kHraje);
    EXPECT_EQ(k.hlaska1.Mode(), kHraje);

    // No key colour is left in the rabbit as shown.
    const gfx::Color klic = gfx::stored(zoo::barva_klice);
    int pozadi = 0;
    // The scan ends at the edge of the 640 by 480 play area: 519 + 121 = 640 and 327 + 153 = 480.
    // Going further would read outside the background picture that the pixels are compared with.
    for (int y = 0; y < 153; ++y)
        for (int x = 0; x < 121; ++x) {
            const gfx::Color c = d().pixel(k.kralik_bez_magenty, x, y);
            // An assertion that ends the test, so that a wrong picture doesn't report up to 18513
            // pixels one by one.
            ASSERT_NE(gfx::stored(c), klic) << x << ", " << y;
            if (c == k.image().at(519 + x, 327 + y)) ++pozadi;
        }
    EXPECT_GT(pozadi, 0) << "the background shows around the rabbit";
    // The bubble's transparent corner over the rabbit shows the rabbit as shown.
    for (auto [x, y] : {std::pair{420, 200}, std::pair{445, 230}, std::pair{405, 290}}) {
        const gfx::Color c = d().pixel(k.bublina_pic, x, y);
        // Turns bubble coordinates into the rabbit's. The bubble stands at 120, 138 and the rabbit
        // at 519, 327, a difference of 399, 189, so 420, 200 in the bubble is 21, 11 in the
        // rabbit.
        EXPECT_EQ(c, d().pixel(k.kralik_bez_magenty, x - (454 - 55), y - (294 - 105))) << x << ", " << y;
        // Without this the comparison above would also pass if both pictures held the same magenta
        // there.
        EXPECT_NE(c, zoo::kSvetlaMagenta);
    }
}

TEST_F(Bubble, GuideCallCopiesTheCallerAndSilencesTheSharedPlayer) {
    start();
    int rezim_po_volani = 0;
    d().call([] { ui::screens().get("frm_hra1").Show(); });
    d().call([] { zoo::pust_zvuk(zoo::cesta_dat + "\\INTRO\\INTRO.WAV"); });
    // The sound must really be playing first, or the silence checked after the call would prove
    // nothing.
    ASSERT_EQ(d().screen<zoo::frm_planek>().MMControl1.Mode(), kHraje);
    d().call([&] {
        zoo::zavolej_kralika(ui::screens().get("frm_hra1"), false, "DALSI_U,KONTROLA,PAVILON,MAPA,NIC", "ZLEVA");
        // Read in the same program call, straight after `zavolej_kralika` returns, so it shows
        // that the call itself stops the player and not the later bubble step.
        rezim_po_volani = ui::screens().get<zoo::frm_planek>().MMControl1.Mode();
    });
    EXPECT_NE(rezim_po_volani, kHraje);
    ASSERT_TRUE(s().waitFor([this] { return s().bubbleOut(); }, 100));

    frm_kralik& k = kralik();
    ui::Form& hra = d().screen("frm_hra1");
    EXPECT_FALSE(hra.Visible());
    EXPECT_TRUE(k.Visible());
    EXPECT_EQ(k.Tag(), "DALSI_U,KONTROLA,PAVILON,MAPA,NIC");
    EXPECT_EQ(zoo::aktualni_formular, &hra);
    EXPECT_FALSE(zoo::s_prichodem);
    EXPECT_EQ(zoo::strana_bubliny, "ZLEVA");
    EXPECT_EQ(k.ScaleWidth(), 640);
    EXPECT_EQ(k.ScaleHeight(), 480);
    for (auto [x, y] : {std::pair{3, 3}, std::pair{600, 40}, std::pair{300, 470}, std::pair{639, 479}}) {
        EXPECT_EQ(k.image().at(x, y), vzor(16, x, y)) << x << ", " << y;
        EXPECT_EQ(d().pixel(x, y), vzor(16, x, y)) << x << ", " << y;
    }

    // A second call from another screen replaces caller, side and words.
    d().call([] { ui::screens().get("frm_lekarna").Show(); });
    d().call([] { zoo::zavolej_kralika(ui::screens().get("frm_lekarna"), false, "MAPA,NIC", "CENTR"); });
    ASSERT_TRUE(s().waitFor([this] { return s().bubbleOut(); }, 100));
    EXPECT_EQ(zoo::aktualni_formular, &d().screen("frm_lekarna"));
    EXPECT_EQ(zoo::strana_bubliny, "CENTR");
    EXPECT_EQ(k.pocet_polozek, 2);
    EXPECT_EQ(k.bublina_pic.Left(), 130);
    // The pattern depends on the screen's number: at 3, 3 frm_hra1 gives red 25 and blue 80,
    // frm_lekarna red 30 and blue 9. A copy left over from the first caller would therefore fail.
    EXPECT_EQ(k.image().at(3, 3), vzor(21, 3, 3));
}

TEST_F(Bubble, OnAWideScreenTheBorderStripsAreCopiedBesideThePlayArea) {
    start(800, 600);
    callGuideFrom("frm_hra2", false, "NIC");
    frm_kralik& k = kralik();
    EXPECT_EQ(k.ScaleWidth(), 645);
    EXPECT_EQ(k.ScaleHeight(), 523);
    auto& pozadi = d().screen<zoo::frm_backgrnd>();
    // The play area is centred along the taller right strip, so row 0 of the guide matches row t
    // of the strip. A strip 600 high would give t = 60.
    const int t = static_cast<int>(platform::text::roundToInteger((pozadi.pravy.ScaleHeight() - 480) / 2.0));
    // Row 500 of the guide is row 20 of the lower strip, which begins below the 480 rows of the
    // play area; likewise column 642 below is column 2 of the right strip.
    for (int x : {0, 17, 639}) EXPECT_EQ(k.image().at(x, 500), d().pixel(pozadi.dolni, x, 20)) << x;
    for (int y : {0, 100, 522}) EXPECT_EQ(k.image().at(642, y), d().pixel(pozadi.pravy, 2, y + t)) << y;
    EXPECT_EQ(k.image().at(5, 5), vzor(10, 5, 5));
}

TEST_F(Bubble, GreetingThenOfferAreSpokenOneAfterTheOther) {
    start();
    callGuideFrom("frm_planek", false, "LEKY,N_JINY,KONEC,NIC", "ZPRAVA");
    frm_kralik& k = kralik();
    const std::string otazky = zoo::cesta_dat + "\\OTAZKY\\";
    EXPECT_EQ(k.hlaska1.Mode(), kHraje);
    EXPECT_EQ(k.hlaska1.FileName(), otazky + "P" + std::to_string(k.pozdrav) + ".WAV");
    EXPECT_NE(k.hlaska2.Mode(), kHraje);

    ASSERT_TRUE(d().runUntil([&] { return k.hlaska1.Mode() != kHraje; }, 20000));
    // The offer starts from the handling of the greeting's end, so pending events must run before
    // the second player is checked.
    d().runUntilIdle();
    EXPECT_EQ(k.hlaska2.Mode(), kHraje);
    EXPECT_EQ(k.hlaska2.FileName(), otazky + "O" + std::to_string(k.nabidka) + ".WAV");
    ASSERT_TRUE(d().runUntil([&] { return k.hlaska2.Mode() != kHraje; }, 20000));
    d().runUntilIdle();
    // Stricter than not playing: both players must have been closed after the offer.
    EXPECT_EQ(k.hlaska1.Mode(), platform::media::kModeNotOpen);
    EXPECT_EQ(k.hlaska2.Mode(), platform::media::kModeNotOpen);
}

TEST_F(Bubble, HoverLightsOneBulletAndTheGloveComesBackOffTheRows) {
    start();
    callGuideFrom("frm_planek", false, "LEKY,N_JINY,KONEC,NIC", "ZPRAVA");
    frm_kralik& k = kralik();
    const ui::Picture tecka = questionPicture("TECKA"), svetla = questionPicture("TECKA_I");
    ASSERT_NE(tecka.bitmap(), svetla.bitmap()) << "the sample bullets must differ";
    // The first pixel where the two bullets differ.
    int bx = -1, by = -1;
    // `break` leaves only the inner loop; the `bx < 0` test ends the outer one, so that a later
    // row can't overwrite the first difference.
    for (int y = 0; y < tecka.Height() && bx < 0; ++y)
        for (int x = 0; x < tecka.Width(); ++x)
            if (tecka.bitmap().at(x, y) != svetla.bitmap().at(x, y)) {
                bx = x;
                by = y;
                break;
            }
    ASSERT_GE(bx, 0);
    // Takes rows counted from 1. The record starts 3 pixels above the bullet, hence top + 3.
    auto tecka_radku = [&](int i) { return d().pixel(k.bublina_pic, 20 + bx, k.polozky_menu[i - 1].top + 3 + by); };
    auto jde_na = [&](int x, int y) {
        const gfx::Point p = s().onBubble(x, y);
        d().move(p.x, p.y);
    };
    const PolozkaMenu r2 = k.polozky_menu[1], r3 = k.polozky_menu[2];

    d().move(s().row(1).x, s().row(1).y);
    EXPECT_EQ(k.rozsvicena_polozka, 1);
    EXPECT_EQ(tecka_radku(1), svetla.bitmap().at(bx, by));
    EXPECT_EQ(k.bublina_pic.MouseIcon(), k.zdroj.MouseIcon());

    d().move(s().row(2).x, s().row(2).y);
    EXPECT_EQ(k.rozsvicena_polozka, 2);
    EXPECT_EQ(tecka_radku(1), tecka.bitmap().at(bx, by));
    EXPECT_EQ(tecka_radku(2), svetla.bitmap().at(bx, by));

    // Edges count as inside; where two records meet, the upper row wins.
    jde_na(r3.left, r3.top + 1);
    EXPECT_EQ(k.rozsvicena_polozka, 3);
    jde_na(r3.left, r3.top);
    // Record 2 ends at its word's top plus the word's height, record 3 starts 22 below that same
    // top (25 - 3). With a word picture 22 or more high they share this line and row 2 gets it.
    EXPECT_EQ(k.rozsvicena_polozka, r2.top + r2.height >= r3.top ? 2 : 3);
    jde_na(r3.left + r3.width, r3.top + r3.height);
    EXPECT_EQ(k.rozsvicena_polozka, 3);
    jde_na(r2.left - 1, r2.top + 2);
    EXPECT_EQ(k.rozsvicena_polozka, 0);
    EXPECT_EQ(tecka_radku(3), tecka.bitmap().at(bx, by));
    EXPECT_EQ(k.bublina_pic.MouseIcon(), k.MouseIcon());
    // The two cursors must differ, or the icon checks on and off the rows couldn't tell them
    // apart.
    EXPECT_NE(k.MouseIcon(), k.zdroj.MouseIcon());

    // With a button held, moving changes nothing.
    d().press();
    d().move(s().row(1).x, s().row(1).y);
    EXPECT_EQ(k.rozsvicena_polozka, 0);
    EXPECT_EQ(tecka_radku(1), tecka.bitmap().at(bx, by));
    // Back off the rows before letting go, because a release over a row would choose it and take
    // the bubble away.
    jde_na(r2.left - 1, r2.top + 2);
    d().release();
    EXPECT_TRUE(s().bubbleOut());
}

}  // namespace
}  // namespace guide_test
