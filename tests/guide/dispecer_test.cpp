// The guide's command dispatcher: every word it knows, and the releases it ignores.
#include "guide_fixture.h"

#include <algorithm>
#include <array>

#include "guide/prikazy.h"
#include "platform/runtime/text.h"
#include "platform/media/mci_device.h"
#include "platform/ui/message_box.h"

namespace guide_test {
namespace {

using Dispatcher = Guide;

using zoo::frm_kralik;

constexpr int kHraje = platform::media::kModePlaying;

int kolikrat(const std::vector<std::string>& v, const std::string& s) {
    return static_cast<int>(std::count(v.begin(), v.end(), s));
}

// --- result words: handed back, the caller shown again ------------------------------

struct Vysledek {
    // `radek` counts rows from 1. `ocekavany` is the result the caller receives, which can differ
    // from the word in the row: DALPOKOJ comes back as DALSI_POKOJ.
    const char* volajici;
    const char* slova;
    int radek;
    const char* ocekavany;
};

class ResultWord : public Guide, public ::testing::WithParamInterface<Vysledek> {};

TEST_P(ResultWord, IsHandedBackBeforeTheCallerIsActivated) {
    const Vysledek& p = GetParam();
    start();
    // Set in every case for simplicity of the table, though just the two frm_spital cases call
    // from that screen; it must be there before the guide is called.
    d().call([] { ui::screens().get("frm_spital").setTag("1"); });
    callGuideFrom(p.volajici, false, p.slova);
    frm_kralik& k = kralik();
    // Copied before the click, and with `at`, so a row number beyond the list throws instead of
    // reading past its end.
    const std::string slovo = k.polozky_menu.at(static_cast<std::size_t>(p.radek - 1)).word;
    // A voice has to be playing now for the silence checked after the click to mean anything.
    ASSERT_EQ(k.hlaska1.Mode(), kHraje);

    chooseRowAndSettle(p.radek);

    // Two variables are involved: `vybrany_prikaz` keeps the word as it stood in the row,
    // `posledni_prikaz` holds the result for the caller.
    EXPECT_EQ(zoo::vybrany_prikaz, slovo);
    EXPECT_EQ(zoo::posledni_prikaz, p.ocekavany);
    EXPECT_EQ(zoo::aktualni_formular, nullptr);
    // `callGuideFrom` emptied the list, so the caller's first showing isn't counted; the single
    // entry is its return after the click.
    ASSERT_EQ(aktivace.size(), 1u);
    EXPECT_EQ(aktivace[0].obrazovka, p.volajici);
    // These values were recorded inside the caller's `Form_Activate`. They fix the order: result
    // stored, guide hidden and caller cleared, and only then the caller activated. A caller that
    // reads its result on activation depends on it.
    EXPECT_EQ(aktivace[0].posledni_prikaz, p.ocekavany);
    EXPECT_FALSE(aktivace[0].kralik_viditelny);
    EXPECT_TRUE(aktivace[0].bez_volajiciho);
    EXPECT_TRUE(d().screen(p.volajici).Visible());
    EXPECT_TRUE(d().isLoaded("frm_kralik"));
    EXPECT_FALSE(k.Visible());
    // No voice survives the click.
    EXPECT_NE(k.hlaska1.Mode(), kHraje);
    EXPECT_NE(k.hlaska2.Mode(), kHraje);
    EXPECT_TRUE(uvolneni.empty());
}

// The index keeps the generated names unique, as two cases expect NIC: they become NIC_2 and
// NIC_3.
INSTANTIATE_TEST_SUITE_P(
    Words, ResultWord,
    ::testing::Values(Vysledek{"frm_hra1", "DALSI_U,KONTROLA,PAVILON,MAPA,NIC", 1, "DALSI_U"},
                      Vysledek{"frm_hra1", "DALSI_U,KONTROLA,PAVILON,MAPA,NIC", 2, "KONTROLA"},
                      Vysledek{"frm_hra7", "DALSI_U,PAVILON,MAPA,NIC", 4, "NIC"},
                      Vysledek{"frm_animace", "HRA,MAPA,NIC", 3, "NIC"},
                      Vysledek{"frm_spital", "DALPOKOJ,NEM1_2,NEM1_5,MAPA,NIC", 1, "DALSI_POKOJ"},
                      Vysledek{"frm_spital", "DALPOKOJ,NEM1_2,NEM1_5,MAPA,NIC", 3, "NEM1_5"}),
    [](const auto& info) { return std::string(info.param.ocekavany) + "_" + std::to_string(info.index); });

// --- words that lead elsewhere -------------------------------------------------------

TEST_F(Dispatcher, MapaFromAGameUnloadsItAndThePavilionAndHidesTheBorders) {
    start();
    d().call([] {
        // The pavilion is loaded but not shown, and the four border strips are switched on, so
        // that unloading and hiding them has something to act on.
        ui::screens().get("frm_animace");
        for (const char* o : {"levy", "pravy", "dolni", "horni"}) zoo::obrazek_pozadi(o)->setVisible(true);
    });
    // A marker value. MAPA isn't a result word, so it must leave the previous result as it was.
    zoo::posledni_prikaz = "STARE";
    callGuideFrom("frm_hra12", true, "DALSI_U,KONTROLA,PAVILON,MAPA,NIC");
    chooseRowAndSettle(4);

    EXPECT_FALSE(d().isLoaded("frm_hra12"));
    EXPECT_FALSE(d().isLoaded("frm_animace"));
    EXPECT_TRUE(d().screen("frm_planek").Visible());
    EXPECT_EQ(d().activeForm(), &d().screen("frm_planek"));
    for (const char* o : {"levy", "pravy", "dolni", "horni"}) EXPECT_FALSE(d().visible("frm_backgrnd", o)) << o;
    EXPECT_FALSE(kralik().Visible());
    EXPECT_EQ(zoo::aktualni_formular, nullptr);
    EXPECT_EQ(zoo::posledni_prikaz, "STARE");
}

TEST_F(Dispatcher, LekyKeepsTheMapAsCallerAndMapaFromThePharmacyBringsItBack) {
    start();
    callGuideFrom("frm_planek", false, "LEKY,N_JINY,KONEC,NIC", "ZPRAVA");
    // Kept to compare identity later: a map that was unloaded and loaded again could pass a check
    // by name.
    ui::Form& mapa = d().screen("frm_planek");
    chooseRowAndSettle(1);
    EXPECT_TRUE(d().screen("frm_lekarna").Visible());
    EXPECT_EQ(d().activeForm(), &d().screen("frm_lekarna"));
    EXPECT_TRUE(d().isLoaded("frm_planek"));
    EXPECT_FALSE(mapa.Visible());
    // LEKY differs from the other words that lead elsewhere in this respect: the caller stays
    // recorded while the pharmacy is open.
    EXPECT_EQ(zoo::aktualni_formular, &mapa);
    EXPECT_FALSE(kralik().Visible());

    // This call records frm_lekarna as the caller in place of the map, yet MAPA must still find
    // the hidden map and show it.
    callGuideFrom("frm_lekarna", false, "MAPA,NIC");
    chooseRowAndSettle(1);
    EXPECT_FALSE(d().isLoaded("frm_lekarna"));
    EXPECT_EQ(&d().screen("frm_planek"), &mapa) << "the same map, never reloaded";
    EXPECT_TRUE(mapa.Visible());
    EXPECT_EQ(zoo::aktualni_formular, nullptr);
}

TEST_F(Dispatcher, NJinyUnloadsTheMapAndShowsThePlayerList) {
    start();
    callGuideFrom("frm_planek", false, "LEKY,N_JINY,KONEC,NIC", "ZPRAVA");
    chooseRowAndSettle(2);
    EXPECT_FALSE(d().isLoaded("frm_planek"));
    EXPECT_TRUE(d().screen("frm_jmena").Visible());
    EXPECT_EQ(d().activeForm(), &d().screen("frm_jmena"));
    EXPECT_FALSE(kralik().Visible());
    EXPECT_EQ(zoo::aktualni_formular, nullptr);
}

TEST_F(Dispatcher, PavilonUnloadsTheGameAndLoadsThePavilionAfresh) {
    start();
    callGuideFrom("frm_hra5", true, "DALSI_U,PAVILON,MAPA,NIC");
    chooseRowAndSettle(2);
    EXPECT_FALSE(d().isLoaded("frm_hra5"));
    EXPECT_EQ(uvolneni, std::vector<std::string>{"frm_hra5"});
    EXPECT_TRUE(d().screen("frm_animace").Visible());
    EXPECT_EQ(d().activeForm(), &d().screen("frm_animace"));
    EXPECT_FALSE(kralik().Visible());
    EXPECT_EQ(zoo::aktualni_formular, nullptr);
}

TEST_F(Dispatcher, KonecDeclinedShowsTheCallerAgainWithoutAResult) {
    start();
    zoo::posledni_prikaz = "STARE";
    callGuideFrom("frm_planek", false, "LEKY,N_JINY,KONEC,NIC", "ZPRAVA");
    // Returns with the message box still open; the handler of this click goes on only after the
    // answer below, which is why another wait follows it.
    chooseRowAndSettle(3);
    const auto box = d().messageBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text, "Вы вправду хотите уйти из зоопарка?!");
    EXPECT_EQ(box->title, "Вопрос!!");
    EXPECT_EQ(box->icon, ui::vbQuestion);
    EXPECT_TRUE(box->yesNo);
    d().answer(ui::vbNo);
    s().wait(5);

    EXPECT_TRUE(d().screen("frm_planek").Visible());
    EXPECT_EQ(d().activeForm(), &d().screen("frm_planek"));
    // Declining isn't a result: the caller is activated with the earlier word still in place.
    EXPECT_EQ(zoo::posledni_prikaz, "STARE");
    EXPECT_EQ(zoo::aktualni_formular, nullptr);
    EXPECT_TRUE(d().isLoaded("frm_kralik"));
    EXPECT_FALSE(kralik().Visible());
}

TEST_F(Dispatcher, KonecConfirmedShowsTheCreditsAndUnloadsMapAndGuide) {
    start();
    callGuideFrom("frm_planek", false, "LEKY,N_JINY,KONEC,NIC", "ZPRAVA");
    chooseRowAndSettle(3);
    ASSERT_TRUE(d().messageBox());
    d().answer(ui::vbYes);
    s().wait(5);

    EXPECT_FALSE(d().visible("frm_backgrnd", "intro_pic"));
    EXPECT_TRUE(d().screen("frm_kredity").Visible());
    EXPECT_FALSE(d().isLoaded("frm_planek"));
    // On this path the guide itself is unloaded, whereas after a declined question it stays loaded
    // and is merely hidden.
    EXPECT_FALSE(d().isLoaded("frm_kralik"));
    EXPECT_EQ(zoo::aktualni_formular, nullptr);
    EXPECT_EQ(ui::Screen().MousePointer(), ui::kPointerDefault);
}

// --- the game table, through the dispatcher ----------------------------------------

TEST_F(Dispatcher, HraOpensTheExerciseOfEveryPavilionAndClass) {
    start();
    // Counts the cells of the table and also varies the input: odd cells use the upper-cased
    // folder, every third one, from 0, uses HRA_VSE. Cell 0 is plain with HRA_VSE, cell 1
    // upper-cased with HRA, cell 3 upper-cased with HRA_VSE.
    int bunka = 0;
    for (const zoo::RadekHer& r : zoo::kTabulkaHer)
        for (int trida = 1; trida <= 4; ++trida, ++bunka) {
            const std::string ocekavana(r.hry[static_cast<std::size_t>(trida - 1)]);
            // The results store may have upper-cased the folder; both words open the game.
            std::string slozka(r.pavilon);
            if (bunka % 2) slozka = platform::text::UCase(slozka);
            const std::string slova = bunka % 3 ? "HRA,MAPA,NIC" : "HRA_VSE,MAPA,NIC";
            SCOPED_TRACE(slozka + " class " + std::to_string(trida) + " " + slova);
            // Pavilion and class are what the game is looked up by, so both are set before the
            // guide is called.
            d().call([&] {
                zoo::aktualni_pavilon = slozka;
                zoo::trida_hrace = static_cast<std::uint8_t>(trida);
            });
            callGuideFrom("frm_animace", false, slova);
            // The previous cell ended by unloading its game, which was recorded too. Clearing here
            // leaves only what this click unloads.
            uvolneni.clear();
            chooseRowAndSettle(1);
            ASSERT_TRUE(d().isLoaded(ocekavana));
            EXPECT_TRUE(d().screen(ocekavana).Visible());
            EXPECT_EQ(d().activeForm(), &d().screen(ocekavana));
            EXPECT_FALSE(d().isLoaded("frm_animace"));
            // The pavilion was shown again before the game loaded, then unloaded.
            EXPECT_EQ(uvolneni, std::vector<std::string>{"frm_animace"});
            EXPECT_EQ(zoo::aktualni_formular, nullptr);
            EXPECT_EQ(ui::Screen().MousePointer(), ui::kPointerDefault);
            EXPECT_EQ(zoo::hra_pro(slozka, trida), ocekavana);
            // Removes the game so that the next cell starts without it; otherwise a game already
            // loaded could satisfy the check there.
            d().call([&] { ui::screens().get(ocekavana).Unload(); });
        }
    // 15 pavilions with 4 classes each. This also fails if the table loses a row, which the loop
    // alone wouldn't notice.
    EXPECT_EQ(bunka, 60);
    // The monkeys give each class a game of its own.
    EXPECT_EQ(zoo::hra_pro("\\OPICE", 1), "frm_hra12");
    EXPECT_EQ(zoo::hra_pro("\\OPICE", 2), "frm_hra8");
    EXPECT_EQ(zoo::hra_pro("\\OPICE", 3), "frm_hra14");
    EXPECT_EQ(zoo::hra_pro("\\OPICE", 4), "frm_hra6");
    // Class 0 lies below the range 1 to 4 and the folder in the next line has no row in the table;
    // both must give an empty name.
    EXPECT_EQ(zoo::hra_pro("\\zirafy", 0), "");
    EXPECT_EQ(zoo::hra_pro("\\zoo", 1), "");
}

// --- releases that do nothing --------------------------------------------------------

TEST_F(Dispatcher, RightButtonOrARowlessReleaseDoesNothing) {
    start();
    callGuideFrom("frm_hra1", false, "DALSI_U,KONTROLA,PAVILON,MAPA,NIC");
    frm_kralik& k = kralik();
    const zoo::PolozkaMenu r = k.polozky_menu[1];
    // Run after each release on the same bubble. The voice counts as evidence because choosing a
    // word silences it, so the sample greeting has to outlast all these clicks.
    auto nic_se_nestalo = [&](const char* kde) {
        EXPECT_TRUE(s().bubbleOut()) << kde;
        EXPECT_EQ(zoo::vybrany_prikaz, "") << kde;
        EXPECT_EQ(zoo::aktualni_formular, &d().screen("frm_hra1")) << kde;
        EXPECT_EQ(k.hlaska1.Mode(), kHraje) << kde << ": the voices go on";
    };
    clickAndSettle(s().row(2), ui::kRightButton);
    nic_se_nestalo("right button");
    // The right edge, left + width, still belongs to the row, so the point must lie beyond it; on
    // the left one pixel is enough.
    clickAndSettle(s().onBubble(r.left + r.width + 3, r.top + r.height / 2));
    nic_se_nestalo("beside the row");
    clickAndSettle(s().onBubble(r.left - 1, r.top + r.height / 2));
    nic_se_nestalo("left of the row");
    // With five words the first record starts at 80 + 25 - 3 = 102, so y = 20 is far above the
    // rows.
    clickAndSettle(s().onBubble(200, 20));
    nic_se_nestalo("on the greeting");
    // Between two rows, where the sample pictures leave a gap.
    const zoo::PolozkaMenu r3 = k.polozky_menu[2];
    // The bottom edge belongs to the row, so the first free line is one below it. Rows are 25
    // apart and records start 3 higher, so there is such a line only if the word picture is at
    // most 20 high.
    if (r.top + r.height + 1 < r3.top) {
        clickAndSettle(s().onBubble(r.left + 5, r.top + r.height + 1));
        nic_se_nestalo("between rows");
    }
}

TEST_F(Dispatcher, AReleaseOnARowsEdgeSelectsIt) {
    start();
    callGuideFrom("frm_hra1", false, "DALSI_U,KONTROLA,PAVILON,MAPA,NIC");
    const zoo::PolozkaMenu r = kralik().polozky_menu[4];  // NIC
    // The far corner of the record, at left + width and top + height, still counts as inside.
    clickAndSettle(s().onBubble(r.left + r.width, r.top + r.height));
    EXPECT_EQ(zoo::vybrany_prikaz, "NIC");
    EXPECT_EQ(zoo::posledni_prikaz, "NIC");
}

TEST_F(Dispatcher, ADoubleClickOnMapaRunsOnce) {
    start();
    // Loaded in advance so that its unloading can be counted below.
    d().call([] { ui::screens().get("frm_animace"); });
    callGuideFrom("frm_hra2", true, "DALSI_U,KONTROLA,PAVILON,MAPA,NIC");
    // The second click arrives while the first is still being handled.
    const gfx::Point p = s().row(4);
    d().move(p.x, p.y);
    // All four events are queued before the program handles the first. The usual click helper
    // would let the first click finish, and the second would then no longer meet a handler at
    // work.
    for (auto kind : {platform::InputEvent::Kind::MouseDown, platform::InputEvent::Kind::MouseUp,
                      platform::InputEvent::Kind::MouseDown, platform::InputEvent::Kind::MouseUp}) {
        platform::InputEvent e;
        e.kind = kind;
        e.x = p.x;
        e.y = p.y;
        e.button = ui::kLeftButton;
        d().backend().inject(e);
    }
    d().runUntilIdle();
    d().advance(1000);

    // Unloads are counted because the final state would look the same after a second run; the list
    // shows whether MAPA was carried out twice.
    EXPECT_EQ(kolikrat(uvolneni, "frm_hra2"), 1);
    EXPECT_EQ(kolikrat(uvolneni, "frm_animace"), 1);
    EXPECT_TRUE(d().screen("frm_planek").Visible());
    EXPECT_FALSE(kralik().Visible());
    EXPECT_EQ(zoo::aktualni_formular, nullptr);
}

TEST_F(Dispatcher, AReleaseAfterTheGuideLetGoIsIgnored) {
    start();
    callGuideFrom("frm_hra3", false, "DALSI_U,KONTROLA,PAVILON,MAPA,NIC");
    chooseRowAndSettle(5);  // NIC: the game is shown again, the guide hidden
    ASSERT_EQ(zoo::posledni_prikaz, "NIC");
    aktivace.clear();
    // Only this result is cleared. `vybrany_prikaz` keeps NIC from the click above, so a change to
    // MAPA would show.
    zoo::posledni_prikaz.clear();
    // A release that still reaches the hidden bubble (a captured press), on MAPA.
    d().call([this] {
        const zoo::PolozkaMenu& r = kralik().polozky_menu[3];
        // The handler is called directly, with a point 2 pixels inside the MAPA row. Were it
        // obeyed, MAPA would unload frm_hra3.
        kralik().bublina_pic_MouseUp(ui::kLeftButton, 0, r.left + 2.0f, r.top + 2.0f);
    });
    EXPECT_TRUE(d().isLoaded("frm_hra3"));
    EXPECT_TRUE(d().screen("frm_hra3").Visible());
    EXPECT_EQ(zoo::vybrany_prikaz, "NIC");
    EXPECT_TRUE(aktivace.empty());
    // The same with the bubble shown but no caller recorded.
    d().call([this] {
        // In the first try the bubble was hidden and the caller already cleared. Showing the
        // bubble leaves the missing caller as the reason to ignore the release.
        kralik().bublina_pic.setVisible(true);
        const zoo::PolozkaMenu& r = kralik().polozky_menu[3];
        kralik().bublina_pic_MouseUp(ui::kLeftButton, 0, r.left + 2.0f, r.top + 2.0f);
    });
    EXPECT_TRUE(d().isLoaded("frm_hra3"));
    EXPECT_EQ(zoo::vybrany_prikaz, "NIC");
}

}  // namespace
}  // namespace guide_test
